// The shipped game, played as a player plays it: taps only on what is shown and can be
// pressed, frames until the screen changes, and checks on what the screen, the store and the
// inventory file show.

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_opening/open_case.h"
#include "engine/headless/headless_host.h"
#include "engine/layout/row_layout.h"
#include "engine/runner/script_host.h"
#include "engine/services/seeded_random.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/items.h"
#include "player_data/player_data_fixture.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kScene = kShippedScene;
const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kOpen = kPanel + "/CaseOpner/Open";
const std::string kWinView = kPanel + "/WinDrop";
const std::string kInventoryList = "Canvas/Center/Inventory/List";
const std::string kLevelBar = "Canvas/Center/Menu/Card/Level";

// The strip starts with item 0 under the pointer; its travel of 35 to 60.4 world units brings
// items 31 to 53 under it, far from the end of the 70.
constexpr int kNearestStop = 31;
constexpr int kFarthestStop = 53;
// The longest travel takes some 7.1 s, and a stop between two items creeps on for less than 3 s.
constexpr int kDrawFrames = 12 * 60;

struct Entry {
    std::int32_t id;
    std::int32_t idItems;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// What a draw ended on.
struct Won {
    std::int32_t idItems = -1;
    std::int32_t price = 0;
};

// The shipped scene on the headless backend, seed 1, with a device in the given language.
class Player : public ShippedPlayer {
public:
    explicit Player(SystemLanguageKind device) : ShippedPlayer(device, 1) {}

    OpenCase& draw() { return *At(kPanel).GetComponent<OpenCase>(); }

    // Pays for an opening of the case on the panel and plays frames until the win view shows
    // its buttons.
    // The won item must be the strip item under the pointer in the frame the strip stopped,
    // shown in the win view with its catalogue picture and price.
    Won OpenAndWatch(const std::string& sellFor) {
        Tap(kOpen);
        Won won;
        int frames = 0;
        while (!Shown(kPanel + "/Keep") && frames < kDrawFrames) {
            game.Frames(1);
            ++frames;
        }
        if (!Shown(kPanel + "/Keep")) {
            ADD_FAILURE() << "the strip did not stop within " << kDrawFrames << " frames";
            return won;
        }
        const auto hit = game.platform().physics.Raycast({0, -1}, {0, 1});
        if (!hit) {
            ADD_FAILURE() << "nothing under the pointer at the stop";
            return won;
        }
        Object& under = hit->object();
        EXPECT_EQ(draw().winObject.get(), &under);
        EXPECT_EQ(under.parent(), &At(kPanel + "/Sp/Lenta"));
        const int position = std::stoi(under.name().substr(std::string("Drop").size()));
        EXPECT_GE(position, kNearestStop) << under.name();
        EXPECT_LE(position, kFarthestStop) << under.name();

        won.idItems = under.GetComponent<Drop>()->idItems;
        const ItemsParanetrs& item = Catalogue(won.idItems);
        won.price = item.itemsPricent;
        EXPECT_EQ(under.GetComponent<Image>()->sprite, item.items);
        EXPECT_EQ(At(kWinView + "/Viewport/Content/Drop/Drop").GetComponent<Image>()->sprite, item.items);
        EXPECT_EQ(TextAt(kPanel + "/Sell/Text"), sellFor + std::to_string(won.price) + " p");
        return won;
    }

    // The entries of the inventory file, in file order.
    std::vector<Entry> Inventory() {
        std::vector<Entry> entries;
        for (const auto& [id, idItems] : InventoryFileEntries(game.dataDir()))
            entries.push_back({id, idItems});
        return entries;
    }
};

struct Language {
    SystemLanguageKind device;
    std::string balance;
    std::string sellFor;
};

const Language kLanguages[] = {
    {SystemLanguageKind::Other, "BALANCE: ", "sell for "},
    {SystemLanguageKind::Russian, "БАЛАНС: ", "продать за "},
};

TEST(CaseRoad, PayWatchKeepSellAndComeBack) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.balance);
        Player player(language.device);
        auto balance = [&](int coins) { return language.balance + std::to_string(coins) + " p"; };
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance(4000));

        // The Dock Crate costs 800. The first item is kept: the first save id, 2.
        player.Tap("Canvas/Center/Cases/List/Case1");
        const Won kept = player.OpenAndWatch(language.sellFor);
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance(3200));
        player.Tap(kPanel + "/Keep");
        EXPECT_EQ(player.Inventory(), (std::vector<Entry>{{2, kept.idItems}}));
        EXPECT_EQ(player.prefs().GetInt("id"), 2);

        // The same case again at once; this item is sold for its catalogue price.
        const Won sold = player.OpenAndWatch(language.sellFor);
        player.SellTheWin();
        int coins = 3200 - 800 + sold.price;
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance(coins));
        EXPECT_EQ(player.Inventory(), (std::vector<Entry>{{2, kept.idItems}}));

        // After a restart the balance and the item are there, and the save ids go on.
        player.Restart();
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance(coins));
        player.Tap("Canvas/Center/Cases/List/Case1");
        const Won second = player.OpenAndWatch(language.sellFor);
        coins -= 800;
        player.Tap(kPanel + "/Keep");
        EXPECT_EQ(player.Inventory(), (std::vector<Entry>{{2, kept.idItems}, {3, second.idItems}}));

        // The inventory lists both; selling the first pays its price and removes it.
        player.Tap("Canvas/NavBar/Inventory");
        player.game.Frames(1);
        Object& content = player.At(kInventoryList + "/Content");
        ASSERT_EQ(content.childCount(), 2u);
        const Drop& tile = *content.child(0).GetComponent<Drop>();
        EXPECT_EQ(tile.idSaveItems, 2);
        EXPECT_EQ(tile.idItems, kept.idItems);
        EXPECT_EQ(content.child(0).GetComponent<Image>()->sprite, player.Catalogue(kept.idItems).items);
        EXPECT_EQ(player.TextAt(kInventoryList + "/Content/InvItem"), std::to_string(kept.price) + " p");
        player.Tap(kInventoryList + "/Content/InvItem");
        EXPECT_EQ(player.TextAt(kInventoryList + "/ToSellDrop/Image/Sell/Text"),
                  language.sellFor + std::to_string(kept.price) + " p");
        player.Tap(kInventoryList + "/ToSellDrop/Image/Sell");
        player.game.Frames(1);
        coins += kept.price;
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance(coins));
        EXPECT_FALSE(player.Shown(kInventoryList + "/ToSellDrop"));
        EXPECT_EQ(content.childCount(), 1u);
        EXPECT_EQ(player.Inventory(), (std::vector<Entry>{{3, second.idItems}}));

        player.Restart();
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance(coins));
        player.Tap("Canvas/NavBar/Inventory");
        player.game.Frames(1);
        Object& reopened = player.At(kInventoryList + "/Content");
        ASSERT_EQ(reopened.childCount(), 1u);
        EXPECT_EQ(reopened.child(0).GetComponent<Drop>()->idSaveItems, 3);
    }
}

// A new player's item pages say that they are empty, and their actions are not live, until
// an item is kept; the empty inventory leads to the case list.
TEST(CaseRoad, EmptyItemPagesSaySoUntilAnItemIsKept) {
    Player player(SystemLanguageKind::Other);
    const std::string contracts = "Canvas/Center/MiniGamesContracts";
    const std::string roulette = "Canvas/Center/MiniGamesRoulette";
    auto visit = [&](const std::string& game) {
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/" + game);
        player.game.Frames(1);
    };
    player.Tap("Canvas/NavBar/Inventory");
    player.game.Frames(1);
    EXPECT_TRUE(player.Shown("Canvas/Center/Inventory/Empty"));
    player.Tap("Canvas/Center/Inventory/Empty/ToCases");
    EXPECT_TRUE(player.Shown("Canvas/Center/Cases/List/Case1"));
    visit("Contracts");
    EXPECT_TRUE(player.Shown(contracts + "/Empty"));
    EXPECT_FALSE(player.Interactable(contracts + "/Controls/Go"));
    visit("Roulette");
    EXPECT_TRUE(player.Shown(roulette + "/Choice/Empty"));
    EXPECT_FALSE(player.Interactable(roulette + "/Choice/Bet"));

    player.Tap("Canvas/NavBar/Cases");
    player.Tap("Canvas/Center/Cases/List/Case1");
    player.OpenAndWatch("sell for ");
    player.Tap(kPanel + "/Keep");
    player.Tap("Canvas/NavBar/Inventory");
    player.game.Frames(1);
    EXPECT_FALSE(player.Shown("Canvas/Center/Inventory/Empty"));
    visit("Contracts");
    EXPECT_FALSE(player.Shown(contracts + "/Empty"));
    EXPECT_TRUE(player.Interactable(contracts + "/Controls/Go"));
    visit("Roulette");
    EXPECT_FALSE(player.Shown(roulette + "/Choice/Empty"));
    EXPECT_TRUE(player.Interactable(roulette + "/Choice/Bet"));
}

TEST(CaseRoad, TheLevelBarAndTheLocksFollowTheExperience) {
    Player player(SystemLanguageKind::Other);
    // A player with coins to spare, as after a few lucky draws.
    player.At("Camera").GetComponent<Coins>()->AddCoins(100000);
    const std::string sailorsChest = "Canvas/Center/Cases/List/Case3";  // needs level 2
    const std::string crystalBox = "Canvas/Center/Cases/List/Case4";    // needs level 3
    auto bar = [&]() { return player.At(kLevelBar).GetComponent<Slider>(); };

    player.Tap("Canvas/NavBar/Menu");
    EXPECT_EQ(player.TextAt(kLevelBar + "/LvlText"), "Your level: 1");
    EXPECT_EQ(bar()->maxValue, 100);
    EXPECT_EQ(bar()->value, 0);
    player.Tap("Canvas/Center/Menu/Card/Close");
    ASSERT_TRUE(player.Shown("Canvas/Center/Cases"));
    EXPECT_FALSE(player.Interactable(sailorsChest));
    EXPECT_TRUE(player.Shown(sailorsChest + "/PanelLvl"));
    EXPECT_EQ(player.TextAt(sailorsChest + "/PanelLvl/Text"), "needs 2 level");

    // Openings until the experience passes the first threshold, 100.
    player.Tap("Canvas/Center/Cases/List/Case1");
    int openings = 0;
    while (player.prefs().GetInt("xp") <= 100 && openings < 100) {
        player.OpenAndWatch("sell for ");
        player.SellTheWin();
        ++openings;
        if (player.prefs().GetInt("xp") < 100) {
            player.Tap("Canvas/NavBar/Menu");
            EXPECT_EQ(bar()->value, static_cast<float>(player.prefs().GetInt("xp")));
            player.Tap("Canvas/Center/Menu/Card/Close");
            player.Tap("Canvas/Center/Cases/List/Case1");
        }
    }
    const int xp = player.prefs().GetInt("xp");
    ASSERT_GT(xp, 100);
    EXPECT_EQ(player.prefs().GetInt("OpenCaseInt"), openings);

    // The level follows the award at once: the lock is open before the menu is seen.
    EXPECT_EQ(player.prefs().GetInt("LVL"), 2);
    player.Tap("Canvas/NavBar/Cases");
    EXPECT_TRUE(player.Interactable(sailorsChest));

    player.Tap("Canvas/NavBar/Menu");
    EXPECT_EQ(player.TextAt(kLevelBar + "/LvlText"), "Your level: 2");
    EXPECT_EQ(bar()->minValue, 100);
    EXPECT_EQ(bar()->maxValue, 200);
    EXPECT_EQ(bar()->value, static_cast<float>(xp));
    EXPECT_EQ(player.prefs().GetInt("LVL"), 2);
    player.Tap("Canvas/Center/Menu/Card/Close");
    ASSERT_TRUE(player.Shown("Canvas/Center/Cases"));
    EXPECT_TRUE(player.Interactable(sailorsChest));
    EXPECT_FALSE(player.Shown(sailorsChest + "/PanelLvl"));
    EXPECT_FALSE(player.Interactable(crystalBox));

    // The level is kept: the chest opens for good.
    player.Restart();
    EXPECT_TRUE(player.Interactable(sailorsChest));
    player.Tap(sailorsChest);
    EXPECT_EQ(player.TextAt(kPanel + "/Case/NameCase"), "Sailor's Chest");
}

// The guarantee of the strip tests (every travel stops on an item, far from the strip's end)
// is made on their fixture; the shipped strip must be the same strip, wherever the page puts
// it up and down.
TEST(CaseRoad, TheStripIsLaidOutAsInTheStripTests) {
    TestGame shipped, fixture;
    shipped.Start(kScene);
    fixture.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/case_opening/case_panel.json");
    for (TestGame* game : {&shipped, &fixture}) {
        game->Awaken();
        game->Frames(1);
    }
    engine::Node& ours = *shipped.world->Find(kPanel + "/Sp/Lenta");
    engine::Node& theirs = *fixture.world->Find("Canvas/PanelOpenCase/Sp/Lenta");
    // Where the row starts and how long it is, in world units, along the pointer's axis.
    EXPECT_EQ(ours.worldRect().x, theirs.worldRect().x);
    EXPECT_EQ(ours.worldRect().width, theirs.worldRect().width);
    EXPECT_EQ(ours.lossyScale(), theirs.lossyScale());
    EXPECT_EQ(ours.rect().anchoredPosition, theirs.rect().anchoredPosition);
    const auto* ourRow = ours.GetComponent<engine::RowLayout>();
    const auto* theirRow = theirs.GetComponent<engine::RowLayout>();
    EXPECT_EQ(ourRow->spacing, theirRow->spacing);
    EXPECT_EQ(ourRow->padding, theirRow->padding);
    EXPECT_EQ(ourRow->childAlignment, theirRow->childAlignment);
    // The pointer ray rises from below the row.
    EXPECT_GT(ours.worldRect().y, -1);

    const engine::Node& ourItem = *shipped.world->FindPrefab("Drop");
    const engine::Node& theirItem = *fixture.world->FindPrefab("Drop");
    EXPECT_EQ(ourItem.rect().sizeDelta, theirItem.rect().sizeDelta);
    EXPECT_EQ(ourItem.GetComponent<Collider2D>()->size, theirItem.GetComponent<Collider2D>()->size);
    EXPECT_EQ(ourItem.GetComponent<Collider2D>()->offset, theirItem.GetComponent<Collider2D>()->offset);
}

TEST(CaseRoad, TheDemoPlaysHeadlessThroughTheGame) {
    TempDir data;
    const Finished run =
        RunGame("--headless --script '" + std::string(kDemoScript) + "' --data-dir '" + data.str() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" steps passed in "), std::string::npos) << run.output;
    // Three items kept, then the first of them sold from the inventory.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((data / "Date.xml").c_str()));
    std::vector<std::int32_t> ids;
    for (pugi::xml_node e : doc.child("root").children("InventoryDrop"))
        ids.push_back(e.attribute("id").as_int());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 4}));
}

}  // namespace
}  // namespace lootline::testing
