// The sale window's Cancel shows the inventory page again: the list still equals the file, and
// the buttons that stand for unchanged entries are the same objects, so that a list of
// thousands is not built anew for nothing.

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/headless_host.h"
#include "platform/scene.h"
#include "player_data/drop.h"
#include "player_data/player_data_fixture.h"
#include "support/shipped_player.h"

namespace lootline::testing {
namespace {

const std::string kList = "Canvas/Center/Inventory/List";

class Player : public ShippedPlayer {
public:
    explicit Player(const std::vector<std::int32_t>& owned) {
        WriteText(game.dataDir() + "/Date.xml", InventoryText(OwnedItems(owned)));
        game.services.prefs->SetInt("id", static_cast<std::int32_t>(owned.size()) + 1);
        Launch(SystemLanguageKind::Other, 1);
    }

    // The list's buttons and what each stands for, once the frame has ended.
    std::vector<Object*> Buttons() {
        std::vector<Object*> buttons;
        Object& content = At(kList + "/Content");
        for (std::size_t i = 0; i < content.childCount(); ++i) buttons.push_back(&content.child(i));
        return buttons;
    }
    InventoryEntries Listed() {
        InventoryEntries shown;
        for (Object* button : Buttons()) {
            const Drop& drop = *button->GetComponent<Drop>();
            shown.emplace_back(drop.idSaveItems, drop.idItems);
        }
        return shown;
    }
    void CancelASale(std::size_t index) {
        game.world->Press(*At(kList + "/Content").child(index).GetComponent<Button>());
        ASSERT_TRUE(Shown(kList + "/ToSellDrop"));
        Tap(kList + "/ToSellDrop/Image/Cancel");
        game.Frames(1);
        EXPECT_FALSE(Shown(kList + "/ToSellDrop"));
    }
};

TEST(InventoryCancel, KeepsTheButtonsOfUnchangedEntriesAndFollowsAFileChangedBehindTheGamesBack) {
    Player player({5, 6, 7, 8});
    player.Tap("Canvas/NavBar/Inventory");
    player.game.Frames(1);
    const std::vector<Object*> built = player.Buttons();
    ASSERT_EQ(player.Listed(), (InventoryEntries{{2, 5}, {3, 6}, {4, 7}, {5, 8}}));

    player.CancelASale(1);
    EXPECT_EQ(player.Buttons(), built);
    EXPECT_EQ(player.Listed(), (InventoryEntries{{2, 5}, {3, 6}, {4, 7}, {5, 8}}));

    // Changed behind the game's back while the window is open: the list follows the file, and
    // keeps the buttons before the first change.
    const InventoryEntries changed{{2, 5}, {3, 6}, {9, 1}, {5, 8}, {10, 2}};
    WriteText(player.game.dataDir() + "/Date.xml", InventoryText(changed));
    player.CancelASale(0);
    EXPECT_EQ(player.Listed(), changed);
    const std::vector<Object*> after = player.Buttons();
    EXPECT_EQ(after[0], built[0]);
    EXPECT_EQ(after[1], built[1]);
}

}  // namespace
}  // namespace lootline::testing
