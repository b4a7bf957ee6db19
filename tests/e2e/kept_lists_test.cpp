// An item list shown again keeps its buttons: the sale window's Cancel shows the inventory page
// again, and the contract and crafting lists stay while their pages are away. Each list still
// equals the file, and the buttons that stand for unchanged entries are the same objects, so
// that a list of thousands is not built anew for nothing; no mark outlives its page.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/headless_host.h"
#include "engine/layout/canvas_geometry.h"
#include "engine/layout/scroll_rect.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/scene_painter.h"
#include "game_common/content_height.h"
#include "game_common/selection_marker.h"
#include "minigames/systems_craft.h"
#include "platform/scene.h"
#include "player_data/drop.h"
#include "player_data/inventory.h"
#include "player_data/item_locks.h"
#include "player_data/player_data_fixture.h"
#include "support/shipped_player.h"

namespace lootline::testing {
namespace {

const std::string kList = "Canvas/Center/Inventory/List";
const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kContractList = kContracts + "/List/Content";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";
const std::string kCraftList = kCraft + "/PanelCrafting/List/Content";

class Player : public ShippedPlayer {
public:
    explicit Player(const std::vector<std::int32_t>& owned) {
        WriteText(game.dataDir() + "/Date.xml", InventoryText(OwnedItems(owned)));
        game.services.prefs->SetInt("id", static_cast<std::int32_t>(owned.size()) + 1);
        Launch(SystemLanguageKind::Other, 1);
    }

    // A tap as the script runner makes it, and the frame after it.
    void TapAndFrame(const std::string& path) {
        Tap(path);
        game.Frames(1);
    }
    void PressItem(const std::string& list, std::size_t index) {
        game.world->Press(*At(list).child(index).GetComponent<Button>());
        game.Frames(1);
    }

    // The list's buttons and what each stands for, once the frame has ended.
    std::vector<Object*> Buttons(const std::string& list = kList + "/Content") {
        std::vector<Object*> buttons;
        Object& content = At(list);
        for (std::size_t i = 0; i < content.childCount(); ++i) buttons.push_back(&content.child(i));
        return buttons;
    }
    InventoryEntries Listed(const std::string& list = kList + "/Content") {
        InventoryEntries shown;
        for (Object* button : Buttons(list)) {
            const Drop& drop = *button->GetComponent<Drop>();
            shown.emplace_back(drop.idSaveItems, drop.idItems);
        }
        return shown;
    }
    std::size_t Marked(const std::string& list) {
        std::size_t marked = 0;
        for (Object* button : Buttons(list)) marked += IsSelected(*button) ? 1 : 0;
        return marked;
    }
    bool Padlocked(Object& button) {
        return button.Find(Inventory::PadlockOf(game.platform())->name()) != nullptr;
    }
    InventoryEntries File() { return InventoryFileEntries(game.dataDir()); }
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

    const float height = ContentHeight(player.At(kList + "/Content"));
    player.CancelASale(1);
    EXPECT_EQ(player.Buttons(), built);
    EXPECT_EQ(player.Listed(), (InventoryEntries{{2, 5}, {3, 6}, {4, 7}, {5, 8}}));
    EXPECT_EQ(ContentHeight(player.At(kList + "/Content")), height);

    // Locked in the window, then cancelled: the same button shows the padlock.
    player.game.world->Press(*player.At(kList + "/Content").child(2).GetComponent<Button>());
    player.Tap(kList + "/ToSellDrop/Image/Lock");
    player.Tap(kList + "/ToSellDrop/Image/Cancel");
    player.game.Frames(1);
    EXPECT_EQ(player.Buttons(), built);
    EXPECT_TRUE(player.Padlocked(*built[2]));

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

TEST(KeptLists, TheContractListShownAgainKeepsTheUnspentButtonsUnmarked) {
    // 500 + 565 + 255 = 1320, a contract of three.
    Player player({35, 36, 30, 20, 22});
    player.TapAndFrame("Canvas/NavBar/Games");
    player.TapAndFrame("Canvas/Center/Games/Contracts");
    const std::vector<Object*> built = player.Buttons(kContractList);
    for (std::size_t i = 0; i < 3; ++i) player.PressItem(kContractList, i);
    player.TapAndFrame(kContracts + "/Controls/Go");
    ASSERT_TRUE(player.Shown(kContracts + "/WinDrop"));

    player.TapAndFrame(kContracts + "/WinBack/Again");
    const InventoryEntries traded = player.File();
    ASSERT_EQ(traded.size(), 3u);
    EXPECT_EQ(player.Listed(kContractList), traded);
    const std::vector<Object*> again = player.Buttons(kContractList);
    EXPECT_EQ(again[0], built[3]);
    EXPECT_EQ(again[1], built[4]);
    EXPECT_EQ(player.Marked(kContractList), 0u);

    // Marked, then left for another page while the file changes behind the game's back and an
    // item is locked: the page opens on the file as it is now, its locks shown, nothing marked.
    player.PressItem(kContractList, 0);
    player.TapAndFrame("Canvas/NavBar/Cases");
    const InventoryEntries changed{traded[0], {20, 5}, traded[2], {21, 6}};
    WriteText(player.game.dataDir() + "/Date.xml", InventoryText(changed));
    ItemLocks::Of(player.game.platform()).SetLocked(traded[2].first, true);
    player.TapAndFrame("Canvas/NavBar/Games");
    player.TapAndFrame("Canvas/Center/Games/Contracts");
    EXPECT_EQ(player.Listed(kContractList), changed);
    EXPECT_EQ(player.Buttons(kContractList)[0], again[0]);
    EXPECT_EQ(player.Marked(kContractList), 0u);
    EXPECT_EQ(player.TextAt(kContracts + "/Controls/Amount"), "contract amount: 0 р.");
    EXPECT_FALSE(player.Padlocked(*player.Buttons(kContractList)[0]));
    EXPECT_TRUE(player.Padlocked(*player.Buttons(kContractList)[2]));

    // A lock alone changed while the page was away.
    player.TapAndFrame("Canvas/NavBar/Cases");
    ItemLocks::Of(player.game.platform()).SetLocked(changed[0].first, true);
    player.TapAndFrame("Canvas/NavBar/Games");
    player.TapAndFrame("Canvas/Center/Games/Contracts");
    EXPECT_TRUE(player.Padlocked(*player.Buttons(kContractList)[0]));
}

// The list as a player meets it after a trade took items out of its head: drawn, each button
// lies where the grid puts the item of its place in the file, and a tap there, scrolled or not,
// takes that item.
TEST(KeptLists, ATapOnTheContractListAfterATradeTakesTheItemDrawnThere) {
    std::vector<std::int32_t> owned = {35, 36, 30};  // 1320, a contract of three
    for (std::int32_t i = 0; i < 27; ++i) owned.push_back(1 + i % 20);
    Player player(owned);
    // The loading screen lies over everything until it goes by itself.
    for (int frame = 0; frame < 600 && player.Shown("Loading"); ++frame) player.game.Frames(1);
    engine::ScenePainter painter;
    engine::PointerInput input;
    engine::DrawList frame;
    const auto paint = [&] { painter.Paint(*player.game.world, input, frame); };
    const auto tapAt = [&](Vec2 point) {
        input.Down(*player.game.world, frame, point);
        input.Up(*player.game.world, frame, point);
        player.game.Frames(1);
        paint();
    };
    player.TapAndFrame("Canvas/NavBar/Games");
    player.TapAndFrame("Canvas/Center/Games/Contracts");
    paint();
    const auto centre = [&](std::size_t i) {
        const engine::HitTarget* drawn =
            frame.TargetOf(static_cast<engine::Node&>(*player.Buttons(kContractList)[i]));
        return drawn ? drawn->quad.center : Vec2{-1e6f, -1e6f};
    };
    // Where the cell of each place lies, as the list was first drawn.
    const Vec2 origin = centre(0);
    const Vec2 across = centre(1) - origin;
    const Vec2 down = centre(3) - origin;
    const auto place = [&](std::size_t i) {
        return origin + across * static_cast<float>(i % 3) + down * static_cast<float>(i / 3);
    };
    for (std::size_t i = 0; i < 3; ++i) tapAt(place(i));
    ASSERT_EQ(player.TextAt(kContracts + "/Controls/Amount"), "contract amount: 1320 р.");
    player.TapAndFrame(kContracts + "/Controls/Go");
    player.TapAndFrame(kContracts + "/WinBack/Again");
    // The frame of the tap still draws the buttons that leave at its end.
    player.game.Frames(1);
    paint();
    const InventoryEntries file = player.File();
    ASSERT_EQ(player.Listed(kContractList), file);

    // `shift`: how far the list is scrolled.
    const auto expectDrawnInPlace = [&](Vec2 shift) {
        const std::vector<Object*> buttons = player.Buttons(kContractList);
        std::size_t drawn = 0;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (!frame.TargetOf(static_cast<engine::Node&>(*buttons[i]))) continue;
            ++drawn;
            EXPECT_NEAR(centre(i).x, place(i).x + shift.x, 0.5f) << "button " << i;
            EXPECT_NEAR(centre(i).y, place(i).y + shift.y, 0.5f) << "button " << i;
        }
        EXPECT_GE(drawn, 9u);
    };
    const auto amountAfterTapping = [&](std::size_t i, Vec2 shift) {
        tapAt(place(i) + shift);
        return player.TextAt(kContracts + "/Controls/Amount");
    };
    expectDrawnInPlace({});
    const std::int32_t fifth = player.Catalogue(file[4].second).itemsPricent;
    EXPECT_EQ(amountAfterTapping(4, {}), "contract amount: " + std::to_string(fifth) + " р.");

    // Scrolled to its end, where the traded-for item came in last.
    auto& scroll = *player.At(kContracts + "/List").GetComponent<engine::ScrollRect>();
    const float top = engine::CanvasRect(static_cast<engine::Node&>(player.At(kContractList))).y;
    scroll.ScrollBy({0, 100000});
    player.game.Frames(1);
    paint();
    const Vec2 scrolled{0, engine::CanvasRect(static_cast<engine::Node&>(player.At(kContractList))).y - top};
    ASSERT_GT(scrolled.y, 0);
    expectDrawnInPlace(scrolled);
    const std::int32_t last = player.Catalogue(file.back().second).itemsPricent;
    EXPECT_EQ(amountAfterTapping(file.size() - 1, scrolled),
              "contract amount: " + std::to_string(fifth + last) + " р.");
}

TEST(KeptLists, TheCraftingListOpenedAgainKeepsItsButtonsWithTheSlotsEmpty) {
    Player player({20, 22, 25, 28, 20, 33});
    const auto openRecipe = [&] {
        player.TapAndFrame("Canvas/NavBar/Games");
        player.TapAndFrame("Canvas/Center/Games/Craft");
        player.TapAndFrame(kCraft + "/ItemsCraft/Recipes/Recipe42");
    };
    openRecipe();
    const std::vector<Object*> built = player.Buttons(kCraftList);
    for (std::size_t i = 0; i < 5; ++i) player.PressItem(kCraftList, i);
    const SystemsCraft& crafting = *player.At(kCraft).GetComponent<SystemsCraft>();
    ASSERT_TRUE(crafting.dropCraft[4]);

    // Left with the slots full: opened again, the same buttons, none in a slot or marked.
    player.TapAndFrame("Canvas/NavBar/Cases");
    openRecipe();
    EXPECT_EQ(player.Buttons(kCraftList), built);
    EXPECT_EQ(player.Marked(kCraftList), 0u);
    for (const ObjectRef& slot : crafting.dropCraft) EXPECT_FALSE(slot);

    // Crafted, then crafting again: what is left of the list and what came of the craft.
    for (std::size_t i = 0; i < 5; ++i) player.PressItem(kCraftList, i);
    player.TapAndFrame(kCraft + "/PanelCrafting/Go");
    ASSERT_TRUE(player.Shown(kCraft + "/PanelCraftingResult"));
    player.TapAndFrame(kCraft + "/PanelCraftingResult/Again");
    player.TapAndFrame(kCraft + "/ItemsCraft/Recipes/Recipe42");
    EXPECT_EQ(player.Listed(kCraftList), player.File());
    const std::vector<Object*> after = player.Buttons(kCraftList);
    EXPECT_NE(std::find(after.begin(), after.end(), built[5]), after.end()) << "the spare item's button";
    EXPECT_EQ(player.Marked(kCraftList), 0u);
}

}  // namespace
}  // namespace lootline::testing
