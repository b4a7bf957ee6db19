// Managing a large inventory in the shipped game, as a player does it: locking an item from its
// sale window, which every page that spends items then refuses; and the list's order and
// filters, which the file never sees.

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game_common/selection_marker.h"
#include "game_common/well_known.h"
#include "minigames/roulette.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/inventory.h"
#include "player_data/item_locks.h"
#include "player_data/pending_actions.h"
#include "player_data/player_data_fixture.h"
#include "support/run_game.h"
#include "support/shipped_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kInventory = "Canvas/Center/Inventory";
const std::string kList = kInventory + "/List/Content";
const std::string kWindow = kInventory + "/List/ToSellDrop/Image";
const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";
const std::string kRoulette = "Canvas/Center/MiniGamesRoulette";
const std::string kNotice = "Canvas/Notice/Panel/Text";

struct Language {
    SystemLanguageKind device;
    std::string lockedTitle, unlock, notice;
};

const Language kLanguages[] = {
    {SystemLanguageKind::Other, "THIS ITEM IS LOCKED", "UNLOCK",
     "This item is locked. Unlock it in your inventory to sell or stake it."},
    {SystemLanguageKind::Russian, "ПРЕДМЕТ ЗАКРЕПЛЁН", "ОТКРЕПИТЬ",
     "Этот предмет закреплён. Открепите его в инвентаре, чтобы продать или поставить."},
};

// A player of the shipped game who owns `owned` (save ids from 2).
class Player : public ShippedPlayer {
public:
    Player(SystemLanguageKind device, const std::vector<std::int32_t>& owned) {
        WriteText(game.dataDir() + "/Date.xml", InventoryText(OwnedItems(owned)));
        game.services.prefs->SetInt("id", static_cast<std::int32_t>(owned.size()) + 1);
        Launch(device, 1);
    }
    void Tap(const std::string& path) {
        ShippedPlayer::Tap(path);
        game.Frames(1);
    }
    void TapItem(const std::string& list, std::size_t index) {
        game.world->Press(*At(list).child(index).GetComponent<Button>());
        game.Frames(1);
    }
    std::vector<std::int32_t> Listed(const std::string& list) {
        std::vector<std::int32_t> ids;
        Object& content = At(list);
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            ids.push_back(content.child(i).GetComponent<Drop>()->idSaveItems);
        }
        return ids;
    }
    bool Selected(const std::string& list, std::size_t index) { return IsSelected(At(list).child(index)); }
    std::string File() { return ReadText(game.dataDir() + "/Date.xml"); }
};

// The five items of a crafting recipe, the first of them locked; every road that spends an item
// passes it over or refuses it, and the file stays as it was.
TEST(InventoryManage, ALockedItemIsRefusedByEveryRoadThatSpendsItems) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.unlock);
        Player player(language.device, {20, 22, 25, 28, 20});
        player.Tap("Canvas/NavBar/Inventory");
        player.TapItem(kList, 0);
        player.Tap(kWindow + "/Lock");
        EXPECT_EQ(player.TextAt(kWindow + "/Title"), language.lockedTitle);
        EXPECT_EQ(player.TextAt(kWindow + "/Lock/Label"), language.unlock);
        EXPECT_FALSE(player.Shown(kWindow + "/Sell"));
        EXPECT_TRUE(player.Shown(kList + "/InvItem/Padlock"));
        const std::string file = player.File();

        // The lock is kept beside the coins, and the file's entries keep their form.
        player.Restart();
        EXPECT_EQ(player.prefs().GetString("LockedItems"), "2");
        player.Tap("Canvas/NavBar/Inventory");
        ASSERT_NE(player.At(kList).child(0).Find("Padlock"), nullptr);
        EXPECT_EQ(player.At(kList).child(1).Find("Padlock"), nullptr);

        // The sale, through the panel's own operation, as a stale window would ask it.
        player.TapItem(kList, 0);
        OnCamera<Inventory>(player.game.platform()).SellingDrop();
        player.game.Frames(1);
        EXPECT_EQ(player.File(), file);
        EXPECT_EQ(player.TextAt(kNotice), language.notice);

        // A contract mark, a crafting slot and the roulette's bet item.
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Contracts");
        EXPECT_NE(player.At(kContracts + "/List/Content").child(0).Find("Padlock"), nullptr);
        EXPECT_EQ(player.At(kContracts + "/List/Content").child(1).Find("Padlock"), nullptr);
        player.TapItem(kContracts + "/List/Content", 0);
        EXPECT_FALSE(player.Selected(kContracts + "/List/Content", 0));
        player.TapItem(kContracts + "/List/Content", 1);
        EXPECT_TRUE(player.Selected(kContracts + "/List/Content", 1));

        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Craft");
        player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe42");
        const std::string craftList = kCraft + "/PanelCrafting/List/Content";
        for (std::size_t i = 0; i < 5; ++i) player.TapItem(craftList, i);
        EXPECT_FALSE(player.Selected(craftList, 0));
        EXPECT_TRUE(player.Selected(craftList, 4));
        player.Tap(kCraft + "/PanelCrafting/Go");
        EXPECT_EQ(player.File(), file) << "four slots filled; the craft needs five";

        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Roulette");
        player.TapItem(kRoulette + "/Choice/ChoiceDrop/Viewport/Content", 0);
        EXPECT_FALSE(player.At(kRoulette).GetComponent<Roulette>()->choiceDrop);

        // Beneath every page: the journal refuses to begin any spending of it, and writes nothing.
        const std::int64_t rows = player.game.platform().ledger.RowCount();
        for (const LedgerAction action :
             {LedgerAction::Sold, LedgerAction::Contract, LedgerAction::Crafted, LedgerAction::BetReturned}) {
            EXPECT_THROW(PendingActions(player.game.platform())
                             .Begin({.action = StoredName(action), .spend = {{3, 22}, {2, 20}}}),
                         LockedItemError);
        }
        EXPECT_EQ(player.game.platform().ledger.RowCount(), rows);
        EXPECT_TRUE(player.game.platform().ledger.Pending().empty());
        EXPECT_EQ(player.File(), file);

        // Unlocked, it sells again.
        player.Tap("Canvas/NavBar/Inventory");
        player.TapItem(kList, 0);
        player.Tap(kWindow + "/Lock");
        player.Tap(kWindow + "/Sell");
        EXPECT_EQ(player.Listed(kList).front(), 3);
        EXPECT_EQ(player.prefs().GetString("LockedItems"), "");
    }
}

// A lock is the player's data: exported with it, and back where the export is imported.
TEST(InventoryManage, ALockGoesWithTheExportAndComesBackWithTheImport) {
    TempDir elsewhere, saves;
    const std::string save = saves.str() + "/progress.lootline";
    {
        Player player(SystemLanguageKind::Other, {20, 22});
        player.Tap("Canvas/NavBar/Inventory");
        player.TapItem(kList, 1);
        player.Tap(kWindow + "/Lock");
        player.game.world.reset();
        const Finished exported = RunGame("export '" + save + "' --data-dir '" + player.game.dataDir() + "'");
        ASSERT_EQ(exported.exitCode, 0) << exported.output;
    }
    const Finished imported = RunGame("import '" + save + "' --data-dir '" + elsewhere.str() + "'");
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    TestGame game;
    game.services =
        engine::MakeHeadlessServices({elsewhere.str(), 1}, std::make_unique<engine::CapturingLog>());
    game.Start(kShippedScene);
    game.Awaken();
    game.Frames(2);
    EXPECT_TRUE(ItemLocks::Of(game.platform()).IsLocked(3));
    EXPECT_FALSE(ItemLocks::Of(game.platform()).IsLocked(2));
    EXPECT_EQ(ReadText(elsewhere.str() + "/Date.xml"), InventoryText(OwnedItems({20, 22})));
}

// The order and the filters show a way of looking at the file: they are kept for the next start
// and change no byte of it.
TEST(InventoryManage, TheListIsSortedAndFilteredAsChosenAndTheFileStaysAsItWas) {
    // Items 20, 33 and 42 (none of them common) in an order that none of the sorts keeps.
    Player player(SystemLanguageKind::Other, {33, 20, 42, 20});
    const std::string file = player.File();
    player.Tap("Canvas/NavBar/Inventory");
    EXPECT_EQ(player.Listed(kList), (std::vector<std::int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(player.TextAt(kInventory + "/Tools/Sort/Label"), "BY DATE");
    player.Tap(kInventory + "/Tools/Sort");
    EXPECT_EQ(player.TextAt(kInventory + "/Tools/Sort/Label"), "BY PRICE");
    std::vector<std::int32_t> byPrice = player.Listed(kList);
    for (std::size_t i = 1; i < byPrice.size(); ++i) {
        const auto price = [&](std::int32_t id) {
            for (const auto& [save, item] : OwnedItems({33, 20, 42, 20}))
                if (save == id) return player.Catalogue(item).itemsPricent;
            return 0;
        };
        EXPECT_GE(price(byPrice[i - 1]), price(byPrice[i]));
    }
    std::int64_t total = 0;
    for (const std::int32_t item : {33, 20, 42, 20}) total += player.Catalogue(item).itemsPricent;
    EXPECT_EQ(player.TextAt(kInventory + "/Tools/Total"), "total: " + std::to_string(total) + " p");

    // A rarity at a time: only its items, and only their worth.
    const auto rarityOf = [&](std::int32_t item) {
        return static_cast<std::int32_t>(player.Catalogue(item).color);
    };
    player.Tap(kInventory + "/Tools/Rarity");
    EXPECT_EQ(player.TextAt(kInventory + "/Tools/Rarity/Label"), "Common");
    std::vector<std::int32_t> common;
    std::int64_t commonWorth = 0;
    for (const auto& [save, item] : OwnedItems({33, 20, 42, 20})) {
        if (rarityOf(item) == 1) {
            common.push_back(save);
            commonWorth += player.Catalogue(item).itemsPricent;
        }
    }
    std::vector<std::int32_t> shown = player.Listed(kList);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, common);
    // None of them is common: the page says the choice hides them, not that the inventory is empty.
    ASSERT_TRUE(common.empty());
    player.game.Frames(1);
    EXPECT_TRUE(player.Shown(kInventory + "/NothingMatches"));
    EXPECT_FALSE(player.Shown(kInventory + "/Empty"));
    EXPECT_EQ(player.TextAt(kInventory + "/Tools/Total"), "total: " + std::to_string(commonWorth) + " p");

    player.Restart();
    player.Tap("Canvas/NavBar/Inventory");
    EXPECT_EQ(player.TextAt(kInventory + "/Tools/Sort/Label"), "BY PRICE");
    EXPECT_EQ(player.TextAt(kInventory + "/Tools/Rarity/Label"), "Common");
    EXPECT_EQ(player.File(), file);
}

}  // namespace
}  // namespace lootline::testing
