// The statistics from a small ledger: the figures themselves, and the page of the shipped scene
// that shows them.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_opening/drop_statistics.h"
#include "engine/world.h"
#include "platform/ledger.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/items.h"
#include "shell/statistics_page.h"
#include "shell/swich_categories.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// Tests that only compute figures stop after Start, while the page tests also awaken the scene and
// run frames.
const std::string kScene = kShippedScene;
const std::string kPage = "Canvas/Center/Statistics";

// The shipped catalogue's item 0 is a Blue of 3 p, item 35 a Purple of 500 p.
std::vector<LedgerRow> SmallLedger() {
    // A row holds the time, the action, the coins before and after, the items given up, the items
    // received and, for cases, the name. In an item pair the second number is the catalogue item;
    // the first ties the Purple kept as 2 to its sale at 600. Each row starts with the coins the
    // one before it ended with.
    return {
        {0, "starting coins", 0, 4000, {}, {}},
        {100, "case bought", 4000, 3200, {}, {}, "Dock Crate"},
        {101, "item won", 3200, 3200, {}, {{0, 35}}, "Dock Crate"},
        {102, "kept", 3200, 3200, {}, {{2, 35}}},
        {200, "case bought", 3200, 2160, {}, {}, "Lucky Parcel"},
        {201, "item won", 2160, 2160, {}, {{0, 0}}, "Lucky Parcel"},
        {202, "sold", 2160, 2163, {{0, 0}}, {}},
        // Stopped before the strip stopped: the price came back, and no opening happened.
        {300, "case bought", 2163, 1363, {}, {}, "Dock Crate"},
        {400, "case returned", 1363, 2163, {}, {}},
        {500, "coins added", 2163, 7163, {}, {}},
        {600, "sold", 7163, 7663, {{2, 35}}, {}},
    };
}

// The rows are passed in by hand and the scene is started just for its catalogue, so whatever the
// game's own ledger holds has no part in the figures.
TEST(Statistics, TheFiguresComeFromTheRowsAlone) {
    TestGame game;
    game.Start(kScene);
    const Items& catalogue = FindCatalogue(game.platform());
    const DropStatistics s = StatisticsOf(SmallLedger(), catalogue);

    // Openings follow the won rows, not the purchases: there are three purchases here and two
    // wins. The sixty rows further down hold no purchase and still make sixty openings.
    EXPECT_EQ(s.openings, 2);
    // Dock Crate was bought twice but counts once, as its second purchase was returned.
    EXPECT_EQ(s.perCase,
              (std::vector<std::pair<std::string, std::int32_t>>{{"Dock Crate", 1}, {"Lucky Parcel", 1}}));
    // The prices are read from the coins: 4000 - 3200 = 800 and 3200 - 2160 = 1040. The third
    // purchase took 800 and the return gave it back, so it adds nothing.
    EXPECT_EQ(s.spent, 800 + 1040);
    // Gifts are not winnings; both sales are, the one at once and the one from the inventory.
    EXPECT_EQ(s.won, 3 + 500);
    // Negative when more was spent than won, here -1337.
    EXPECT_EQ(s.Net(), 503 - 1840);
    EXPECT_EQ(s.bestDrop, 35);
    // Counts are indexed by rarity: one Blue at 0 and one Purple at 2. Each is therefore half of
    // the two draws.
    EXPECT_EQ(s.drawn, (std::array<std::int32_t, kRarityCount>{1, 0, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(s.DrawnShare(2), 0.5);
    // The newest drop comes first, so the win at 201 stands before the one at 101. The size is
    // asserted because the lines below index the list.
    ASSERT_EQ(s.lastDrops.size(), 2u);
    EXPECT_EQ(s.lastDrops[0].idItems, 0);
    EXPECT_EQ(s.lastDrops[0].time, 201);
    EXPECT_EQ(s.lastDrops[1].caseName, "Dock Crate");
    // The balance has a point for each row, also for those that move no coins, and ends on the
    // last row's coins.
    EXPECT_EQ(s.balance.size(), SmallLedger().size());
    EXPECT_EQ(s.balance.back(), 7663);

    std::vector<LedgerRow> many;
    // The time equals the index, so the times of the drops that remain tell which rows were kept.
    for (int i = 0; i < 60; ++i) many.push_back({i, "item won", 0, 0, {}, {{0, i % 3}}, "Dock Crate"});
    const DropStatistics last = StatisticsOf(many, catalogue);
    EXPECT_EQ(last.openings, 60);
    ASSERT_EQ(last.lastDrops.size(), DropStatistics::kLastDrops);
    EXPECT_EQ(last.lastDrops.front().time, 59);
    // Times 59 down to 10 are fifty drops; the ten oldest, 0 to 9, fall off the list while the
    // openings still count all sixty.
    EXPECT_EQ(last.lastDrops.back().time, 10);
}

// The mini-games after one opening: a contract and a craft that gave items, a craft that
// failed, spins won, lost and returned. Item 35 is the Purple of 500 p, 42 the compass of 1200 p.
std::vector<LedgerRow> MinigameLedger() {
    // Coins move in two rows only: the case costs 800 and the won spin pays 1000. The item the
    // contract gave (6) is the bet of the won spin, and the crafted one (12) is the bet of the
    // lost spin.
    return {
        {0, "starting coins", 0, 4000, {}, {}},
        {100, "case bought", 4000, 3200, {}, {}, "Dock Crate"},
        {101, "item won", 3200, 3200, {}, {{0, 0}}, "Dock Crate"},
        {102, "kept", 3200, 3200, {}, {{2, 0}}},
        {200, "contract", 3200, 3200, {{3, 20}, {4, 22}, {5, 25}}, {{6, 35}}},
        {300, "crafted", 3200, 3200, {{7, 20}, {8, 22}, {9, 25}, {10, 28}, {11, 20}}, {{12, 42}}},
        {400, "craft failed", 3200, 3200, {{13, 20}, {14, 22}, {15, 25}, {16, 28}}, {}},
        {500, "spin won", 3200, 4200, {{6, 35}}, {}},
        {600, "spin lost", 4200, 4200, {{12, 42}}, {}},
        {700, "bet returned", 4200, 4200, {{2, 0}}, {{17, 0}}},
    };
}

TEST(Statistics, TheWheelsWinsAreWonAndTradedItemsAreDropsButNoOpenings) {
    TestGame game;
    game.Start(kScene);
    const DropStatistics s = StatisticsOf(MinigameLedger(), FindCatalogue(game.platform()));
    // Contracts, crafts and spins leave the number of openings at one.
    EXPECT_EQ(s.openings, 1);
    // The won spin alone: 4200 - 3200. The lost spin and the returned bet change no coins, and the
    // items from the contract and the craft are not counted as winnings.
    EXPECT_EQ(s.won, 1000);
    EXPECT_EQ(s.spent, 800);
    // Items from the minigames compete too: the crafted compass of 1200 p beats the contract's
    // Purple of 500 p.
    EXPECT_EQ(s.bestDrop, 42);
    EXPECT_EQ(s.drawn, (std::array<std::int32_t, kRarityCount>{1, 0, 0, 0, 0})) << "the case's draw alone";
    // The craft at 300, the contract at 200 and the case at 101, newest first. The failed craft
    // gave nothing, and neither the kept item nor the returned bet is a new drop.
    ASSERT_EQ(s.lastDrops.size(), 3u);
    EXPECT_EQ(s.lastDrops[0].idItems, 42);
    EXPECT_EQ(s.lastDrops[0].minigame, LedgerAction::Crafted);
    EXPECT_EQ(s.lastDrops[1].idItems, 35);
    EXPECT_EQ(s.lastDrops[1].minigame, LedgerAction::Contract);
    // A drop from a case carries no minigame, which is what tells it from the others.
    EXPECT_EQ(s.lastDrops[2].minigame, std::nullopt);
}

// Each game on its own: items at their catalogue price (20: 80 p, 22: 100, 25: 140, 28: 200,
// 35: 500, 42: 1200), coins as they changed. The returned bet is no spin.
TEST(Statistics, EachGameCountsWhatWentInAndCameOutAndTheRaritiesItGave) {
    TestGame game;
    game.Start(kScene);
    const DropStatistics s = StatisticsOf(MinigameLedger(), FindCatalogue(game.platform()));
    using Game = DropStatistics::Game;
    // The figures expected of one game: rounds played, value put in, value got out, the best
    // single result, its item where there is one, and the items given by rarity.
    struct Expected {
        Game game;
        std::int32_t played;
        std::int64_t in, out, best;
        std::optional<std::int32_t> bestItem;
        std::array<std::int32_t, kRarityCount> given;
    };
    // The case's item counts at its 3 p although it was never sold. The failed craft still counts
    // as played and its items as put in: 600 + 520 = 1120 for both crafts. The wheel pays coins,
    // so it has a best result but no best item, and no rarities.
    for (const Expected& e : {
             Expected{Game::Cases, 1, 800, 3, 3, 0, {1, 0, 0, 0, 0}},
             Expected{Game::Contracts, 1, 80 + 100 + 140, 500, 500, 35, {0, 0, 1, 0, 0}},
             Expected{Game::Crafts,
                      2,
                      (80 + 100 + 140 + 200 + 80) + (80 + 100 + 140 + 200),
                      1200,
                      1200,
                      42,
                      {0, 0, 1, 0, 0}},
             Expected{Game::Wheel, 2, 500 + 1200, 1000, 1000, std::nullopt, {0, 0, 0, 0, 0}},
         }) {
        const DropStatistics::GameFigures& figures = s.Of(e.game);
        SCOPED_TRACE(static_cast<int>(e.game));
        EXPECT_EQ(figures.played, e.played);
        EXPECT_EQ(figures.in, e.in);
        EXPECT_EQ(figures.out, e.out);
        EXPECT_EQ(figures.Net(), e.out - e.in);
        EXPECT_EQ(figures.best, e.best);
        EXPECT_EQ(figures.bestItem, e.bestItem);
        EXPECT_EQ(figures.given, e.given);
    }
    // A price that came back takes back what went in.
    EXPECT_EQ(StatisticsOf(SmallLedger(), FindCatalogue(game.platform())).Of(Game::Cases).in, 800 + 1040);
}

// Drives the statistics page as a player reaches it, through the category switch, over a ledger
// the test chooses.
class StatisticsPageTest : public ::testing::Test {
protected:
    // The order matters: the language is set before the scene starts, and the rows are written
    // before the page is opened, so that it has them to show. They join the row the game wrote at
    // its own start and do not replace it. A test calls this once, before it looks anything up.
    void Open(const std::string& language, std::vector<LedgerRow> rows = SmallLedger()) {
        game.services.prefs->SetString("Language", language);
        game.Start(kScene);
        game.Awaken();
        game.Frames(1);
        LedgerWrite write;
        write.rows = std::move(rows);
        game.platform().ledger.Write(write);
        game.world->Find("CategoriesSystems")->GetComponent<SwichCategories>()->ActiveCategories(12);
        game.Frames(1);
    }
    std::string TextAt(const std::string& path) { return Find(path).GetComponent<Text>()->text; }
    // Paths are relative to the page, and an empty one gives the page itself. A path that does not
    // exist is dereferenced as null.
    Object& Find(const std::string& path) { return *game.world->Find(kPage + "/" + path); }

    TestGame game;
};

TEST_F(StatisticsPageTest, ShowsTheFiguresTheBarsTheLineAndTheDrops) {
    Open("EN");
    EXPECT_TRUE(Find("").activeInHierarchy());
    EXPECT_EQ(TextAt("Summary/Opened"), "Cases opened: 2");
    EXPECT_EQ(TextAt("Summary/Spent"), "Spent on cases: 1840 p");
    EXPECT_EQ(TextAt("Summary/Won"), "Sales and wheel wins: 503 p");
    EXPECT_EQ(TextAt("Summary/Net"), "Net result: -1337 p");
    EXPECT_EQ(TextAt("Summary/BestDrop/Price"), "500 p");
    EXPECT_EQ(TextAt("PerCase"), "Dock Crate × 1   Lucky Parcel × 1");
    EXPECT_FALSE(Find("Empty").activeSelf());

    // Half the openings were Blue and half Purple; the tallest bar is the tallest share, 55.1%.
    EXPECT_EQ(TextAt("Rarities/Bars/Purple/Share"), "50% / 12.0%");
    // Bars are scaled to the tallest share, which gets the full height of 100. Here that is the
    // expected Blue share, so the drawn Purple bar is 100 * 0.5 / 0.551, about 90.7.
    EXPECT_FLOAT_EQ(Find("Rarities/Bars/Blue/Expected").rect().sizeDelta.y, 100.0f);
    EXPECT_FLOAT_EQ(Find("Rarities/Bars/Purple/Drawn").rect().sizeDelta.y,
                    static_cast<float>(100 * 0.5 / 0.551));
    // A rarity that was never drawn keeps its bar, at height zero.
    EXPECT_FLOAT_EQ(Find("Rarities/Bars/Amber/Drawn").rect().sizeDelta.y, 0.0f);

    // One segment between each two of the twelve balances: the game's own starting row, then ours.
    EXPECT_EQ(Find("Balance/Line").childCount(), 11u);
    // The labels are the highest and lowest balance. The lowest, 1363, is the one after the
    // purchase that was returned later: the line shows it although the spending does not.
    EXPECT_EQ(TextAt("Balance/Top"), "7663 p");
    EXPECT_EQ(TextAt("Balance/Bottom"), "1363 p");

    // Rows stand in the order of the figures, newest first, so child 0 is the 3 p item from the
    // Lucky Parcel.
    Object& drops = Find("Drops/Content");
    ASSERT_EQ(drops.childCount(), 2u);
    EXPECT_EQ(drops.child(0).Find("Price")->GetComponent<Text>()->text, "3 p");
    EXPECT_EQ(drops.child(0).Find("Case")->GetComponent<Text>()->text, "Lucky Parcel");
    EXPECT_EQ(drops.child(1).Find("Item")->GetComponent<Image>()->sprite.name, "items/amethyst_orb");

    // Leaving the page empties what it built.
    game.world->Find("CategoriesSystems")->GetComponent<SwichCategories>()->ActiveCategories(0);
    game.Frames(1);
    // The reference taken earlier still holds, because the container stays in the scene and only
    // its children go.
    EXPECT_EQ(drops.childCount(), 0u);
    EXPECT_EQ(Find("Balance/Line").childCount(), 0u);
}

// The ledger rows carry the English case names whatever the language; the page translates them as
// it shows them. The expected share also takes a decimal comma.
TEST_F(StatisticsPageTest, SpeaksRussianAndNamesTheCasesInIt) {
    Open("RU");
    EXPECT_EQ(TextAt("Summary/Opened"), "Открыто кейсов: 2");
    EXPECT_EQ(TextAt("Summary/Net"), "Итог: -1337 p");
    EXPECT_EQ(TextAt("PerCase"), "Портовый ящик × 1   Посылка удачи × 1");
    EXPECT_EQ(TextAt("Rarities/Bars/Purple/Share"), "50% / 12,0%");
    EXPECT_EQ(Find("Drops/Content").child(1).Find("Case")->GetComponent<Text>()->text, "Портовый ящик");
}

// Joins the page fixture with a language parameter, so the one test body runs for each language.
class MinigameStatisticsPage : public StatisticsPageTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(MinigameStatisticsPage, NamesTheMinigamesThatGaveItems) {
    // The parameter is a char pointer; making it a string compares the letters and not the
    // addresses.
    const bool ru = std::string(GetParam()) == "RU";
    Open(GetParam(), MinigameLedger());
    EXPECT_EQ(TextAt("Summary/Won"), ru ? "Продажи и рулетка: 1000 p" : "Sales and wheel wins: 1000 p");
    Object& drops = Find("Drops/Content");
    ASSERT_EQ(drops.childCount(), 3u);
    // A drop without a case shows the name of its minigame in the place of the case name.
    EXPECT_EQ(drops.child(0).Find("Case")->GetComponent<Text>()->text, ru ? "Крафт" : "Craft");
    EXPECT_EQ(drops.child(1).Find("Case")->GetComponent<Text>()->text, ru ? "Контракт" : "Contract");
    EXPECT_EQ(drops.child(1).Find("Price")->GetComponent<Text>()->text, "500 p");

    // The other view of the lower half: every game.
    Find("").GetComponent<StatisticsPage>()->ShowView(1);
    // No frame is run after ShowView, so the two halves have to swap within the call itself.
    EXPECT_FALSE(Find("Drops").activeSelf());
    EXPECT_TRUE(Find("Games").activeSelf());
    EXPECT_EQ(TextAt("Games/Rows/Crafts/Name"), ru ? "Крафт × 2" : "Crafts × 2");
    EXPECT_EQ(TextAt("Games/Rows/Wheel/In"), "1700 p");
    // 1000 p out less 1700 p bet.
    EXPECT_EQ(TextAt("Games/Rows/Wheel/Net"), "-700 p");
    // A gain is written with its plus sign: 500 - (80 + 100 + 140) = 180.
    EXPECT_EQ(TextAt("Games/Rows/Contracts/Net"), "+180 p");
    EXPECT_EQ(TextAt("Games/Rows/Contracts/Rarities/Purple"), "1");
    EXPECT_EQ(TextAt("Games/Rows/Cases/Best"), "3 p");
}

// Without this the parameterised test has no values to run with. Each value becomes a test of its
// own with a fresh game.
INSTANTIATE_TEST_SUITE_P(Languages, MinigameStatisticsPage, ::testing::Values("EN", "RU"));

}  // namespace
}  // namespace lootline::testing
