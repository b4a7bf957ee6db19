/*
 * Plays the contracts page on a scene fixture: items are marked, the contract button is pressed,
 * and the inventory file, labels, panels and log are checked. A contract has to pass checks on its
 * count, amount and ownership before anything is drawn; then one random number picks the side and
 * a second the item among that side's candidates. Tests queue these numbers before the press, so
 * what is left in the queue shows how far a contract got.
 */
#include "minigames/contracts.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/services/log_level.h"
#include "minigame_page.h"
#include "platform/preferences.h"

namespace lootline::testing {
namespace {

const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/minigames/contracts.json";
const std::string kPage = "Canvas/Center/MiniGamesContracts";
const std::string kContent = kPage + "/ContractPanel/List/Content";
const std::string kAmount = kPage + "/Controls/Amount";
const std::string kGo = kPage + "/Controls/Go";
// These paths and names must match the nodes of the scene as spelled there, "Eror" included.
const std::string kError = kPage + "/Eror";
const std::vector<std::string> kMessages = {"TextEror1", "TextEror2", "TextEror3", "TextEror4"};
// The side draw: up to 500 the dearer side, from 501 the cheaper one.
constexpr std::int32_t kDearer = 500;
constexpr std::int32_t kCheaper = 501;

// Fixture item indices by price.
constexpr std::int32_t k1 = 0, k2 = 1, k497 = 2, k498 = 3, k997 = 4, k998 = 5, k999997 = 6, k999998 = 7,
                       k400 = 8, k501 = 9, k1000 = 10, k1001 = 11, k1500 = 12, k1501 = 13, k502 = 14,
                       k1002 = 15, k500 = 16, k1000b = 17, kMostPrice = 18;

// Drives the page by node paths and real button presses. Nodes are looked up at each call instead
// of being kept, because opening the page builds its list anew.
class ContractPage : public MinigamePage {
public:
    ContractPage() : MinigamePage(kScene, kPage) {}

    // Owns the items, opens the page and marks every button.
    void MarkAll(const std::vector<std::int32_t>& items, const std::string& language = "EN") {
        // The items have to be owned before the page opens, since the list is built from the
        // inventory file. Each button is pressed once; a second press would unmark it.
        Launch(OwnedItems(items), language);
        Open();
        for (std::size_t i = 0; i < content().childCount(); ++i) Mark(i);
    }
    void Mark(std::size_t button) { game.world->Press(*content().child(button).GetComponent<Button>()); }
    void Go() { Press(kGo); }

    Object& content() { return Find(kContent); }
    Contracts& contracts() { return *Find(kPage).GetComponent<Contracts>(); }
    // The message children of the error panel that are on.
    std::vector<std::string> Messages() {
        // Names come back in the order of kMessages, not in the order they were switched on, and
        // expected lists must follow that.
        std::vector<std::string> on;
        for (const std::string& m : kMessages) {
            if (Find(kError + "/Panel/" + m).activeSelf()) on.push_back(m);
        }
        return on;
    }
    bool WinShown() { return Shown(kPage + "/WinDrop") && Shown(kPage + "/WinBack"); }
    bool ContractShown() { return Shown(kPage + "/ContractPanel") && Shown(kPage + "/Controls"); }
    std::string WonPicture() {
        return Find(kPage + "/WinDrop/Viewport/Content/Drop/Drop").GetComponent<Image>()->sprite.name;
    }
    std::size_t Warnings() { return game.log().Count(engine::LogLevel::Warning); }
};

TEST(Contracts, MarkingAndUnmarkingFollowTheAmountInThePlayersLanguage) {
    ContractPage page;
    page.Launch(OwnedItems({k400, k501, k1000}));
    page.Open();
    EXPECT_EQ(page.TextAt(kAmount), "contract amount: 0 р.");
    page.Mark(0);
    EXPECT_TRUE(page.Marked(page.content().child(0)));
    EXPECT_TRUE(page.content().child(0).Find("true")->activeSelf()) << "the decoy is left alone";
    EXPECT_EQ(page.TextAt(kAmount), "contract amount: 400 р.");
    page.Mark(1);
    EXPECT_EQ(page.contracts().trueDrop, 2);
    EXPECT_EQ(page.TextAt(kAmount), "contract amount: 901 р.");
    // The second press on a marked button takes its price off again: 901 - 400 = 501.
    page.Mark(0);
    EXPECT_FALSE(page.Marked(page.content().child(0)));
    EXPECT_EQ(page.TextAt(kAmount), "contract amount: 501 р.");
    page.Mark(1);
    EXPECT_EQ(page.contracts().trueDrop, 0);
    EXPECT_EQ(page.contracts().amountContract, 0);
    EXPECT_EQ(page.TextAt(kAmount), "contract amount: 0 р.");
    // Four presses give four sounds, so unmarking is heard as well as marking.
    ASSERT_EQ(page.audio->played().size(), 4u);
    EXPECT_EQ(page.audio->played()[0].object, "CategoriesSystems");

    // The language is given at launch, so the Russian text needs a game of its own.
    ContractPage russian;
    russian.Launch(OwnedItems({k400}), "RU");
    russian.Open();
    EXPECT_EQ(russian.TextAt(kAmount), "сумма контракта: 0 р.");
    russian.Mark(0);
    EXPECT_EQ(russian.TextAt(kAmount), "сумма контракта: 400 р.");
}

TEST(Contracts, TheCountIsCheckedFirstThenTheAmountBothEndsIncluded) {
    struct Case {
        std::vector<std::int32_t> items;
        const char* message;  // nullptr: the contract is made
    };
    // The limits are 501 and 1000000, each tried on both sides. The third case is 1 + 2 + 498 =
    // 501, the lowest amount accepted. The last would look like an acceptable 1000 if the sum were
    // kept in 32 bits.
    const Case cases[] = {
        {{k400, k400}, "TextEror1"},                     // 800, but two items
        {{k1, k2, k497}, "TextEror2"},                   // 500
        {{k1, k2, k498}, nullptr},                       // 501
        {{k1, k2, k999997}, nullptr},                    // 1000000
        {{k1, k2, k999998}, "TextEror2"},                // 1000001
        {{kMostPrice, kMostPrice, k1002}, "TextEror2"},  // 4294968296, which 32 bits would wrap to 1000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.items));
        ContractPage page;
        // The cheaper side has candidates for both accepted amounts, so an empty price window
        // can't be what refuses a contract here.
        page.random->PushInt(kCheaper).PushInt(0);
        page.MarkAll(c.items);
        const Entries before = page.File();
        page.Go();
        if (c.message) {
            EXPECT_EQ(page.Messages(), (std::vector<std::string>{c.message}));
            EXPECT_TRUE(page.Shown(kError));
            EXPECT_EQ(page.File(), before);
            EXPECT_EQ(page.random->remaining(), 2u) << "a refused contract draws nothing";
            EXPECT_TRUE(page.ContractShown());
        } else {
            EXPECT_FALSE(page.Shown(kError));
            // Three items are spent and one is won.
            EXPECT_EQ(page.File().size(), 1u);
            EXPECT_TRUE(page.WinShown());
        }
    }
    // The label has to show the full sum as well, so it can't pass through a 32-bit number either.
    ContractPage dear;
    dear.MarkAll({kMostPrice, kMostPrice, k1002});
    EXPECT_EQ(dear.TextAt(kAmount), "contract amount: 4294968296 р.");
}

TEST(Contracts, EachSideCollectsItsHalfAmountWindowInCatalogueOrder) {
    struct Case {
        std::vector<std::int32_t> items;
        std::int32_t side;
        std::vector<std::int32_t> candidates;
    };
    // Half the amount is rounded down. The dearer side takes prices above the amount, up to amount
    // + half; the cheaper side takes those above amount - half, up to the amount. For 1001 the
    // half is 500, so the cheaper side starts above 501 and the item of 501 drops out. Candidates
    // stand in order of item index: 501 comes after 998 because its index is 9 and that of 998 is
    // 5.
    const Case cases[] = {
        // 1000: dearer 1001 to 1500, cheaper 501 to 1000, the two items of 1000 both.
        {{k1, k2, k997}, kDearer, {k1001, k1500, k1002}},
        {{k1, k2, k997}, kCheaper, {k997, k998, k501, k1000, k502, k1000b}},
        // 1001: half is 500; dearer 1002 to 1501, cheaper 502 to 1001.
        {{k1, k2, k998}, 0, {k1500, k1501, k1002}},
        {{k1, k2, k998}, 999, {k997, k998, k1000, k1001, k502, k1000b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.items) + " side " + std::to_string(c.side));
        ContractPage page;
        // The last candidate is drawn: the draw is uniform over them, not by price.
        page.random->PushInt(c.side).PushInt(static_cast<std::int32_t>(c.candidates.size()) - 1);
        page.MarkAll(c.items);
        page.Go();
        EXPECT_EQ(page.contracts().idItemsContrack, c.candidates);
        // Save ids start at 2 here, so three items hold 2, 3 and 4 and the won one gets 5.
        EXPECT_EQ(page.File(), (Entries{{5, c.candidates.back()}}));
    }
}

TEST(Contracts, AContractSpendsTheMarkedItemsAndShowsTheWonOne) {
    ContractPage page;
    // The marked items are worth 1 + 2 + 997 = 1000. The cheaper candidates begin 997, 998, 501,
    // 1000, so draw 3, counted from zero, wins the item of 1000.
    page.random->PushInt(kCheaper).PushInt(3);
    page.Launch(OwnedItems({k1, k400, k2, k997, k1500}));
    page.Open();
    // Buttons 1 and 4, the items of 400 and 1500, stay unmarked to show that a contract spends
    // only what was marked.
    page.Mark(0);
    page.Mark(2);
    page.Mark(3);
    const std::string balance = page.TextAt("Balance");
    const std::int32_t coins = page.game.platform().prefs.GetInt("Coins");
    page.Go();

    // Save ids 2, 4 and 5 are spent; the new entry takes the next save id, 7.
    EXPECT_EQ(page.File(), (Entries{{3, k400}, {6, k1500}, {7, k1000}}));
    // The preference holds the last save id given out.
    EXPECT_EQ(page.game.platform().prefs.GetInt("id"), 7);
    EXPECT_TRUE(page.WinShown());
    EXPECT_FALSE(page.Shown(kPage + "/ContractPanel"));
    EXPECT_FALSE(page.Shown(kPage + "/Controls"));
    EXPECT_EQ(page.WonPicture(), "items/i10");
    // The buttons stay, marked, until the list is built again; wallet and label are untouched.
    ASSERT_EQ(page.content().childCount(), 5u);
    EXPECT_TRUE(page.Marked(page.content().child(0)));
    EXPECT_TRUE(page.Marked(page.content().child(3)));
    EXPECT_EQ(page.TextAt(kAmount), "contract amount: 1000 р.");
    EXPECT_EQ(page.TextAt("Balance"), balance);
    EXPECT_EQ(page.game.platform().prefs.GetInt("Coins"), coins);

    // Leaving resets the visit; coming back lists what the file holds, unmarked.
    page.Close();
    EXPECT_EQ(page.contracts().trueDrop, 0);
    EXPECT_EQ(page.contracts().amountContract, 0);
    EXPECT_TRUE(page.contracts().idItemsContrack.empty());
    page.Open();
    EXPECT_TRUE(page.ContractShown());
    EXPECT_FALSE(page.Shown(kPage + "/WinDrop"));
    EXPECT_EQ(page.TextAt(kAmount), "contract amount: 0 р.");
    // Five items less three spent plus one won.
    ASSERT_EQ(page.content().childCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(page.Marked(page.content().child(i)));
}

TEST(Contracts, TheResetHidesTheErrorPanelAndEveryMessage) {
    ContractPage page;
    page.Launch(OwnedItems({k1, k2, k400}));
    page.Open();
    page.Mark(0);
    page.Mark(1);
    page.Go();
    // Only two items are marked, so the count is refused, although their amount of 3 would be too
    // low as well.
    EXPECT_EQ(page.Messages(), (std::vector<std::string>{"TextEror1"}));
    // Three items worth 403, refused for their amount: the first message is not hidden.
    page.Mark(2);
    page.Go();
    EXPECT_EQ(page.Messages(), (std::vector<std::string>{"TextEror1", "TextEror2"}));
    page.Close();
    page.Open();
    EXPECT_FALSE(page.Shown(kError));
    // Each message is read by its own active flag, so hiding just the panel around them would not
    // pass.
    EXPECT_TRUE(page.Messages().empty());
}

TEST(Contracts, AnEmptyPriceWindowSpendsNothing) {
    struct Case {
        std::vector<std::int32_t> items;
        std::int32_t side;
        const char* logged;
    };
    // The lower bound in the second log line comes from 4503 / 2 = 2251 rounded down, and 4503 -
    // 2251 = 2252. The three items of 1501 lie below it.
    const Case cases[] = {
        // 1000000: nothing above it up to 1500000.
        {{k1, k2, k999997},
         kDearer,
         "contract of 1000000 on the dearer side: no catalogue item is priced above 1000000 and at most "
         "1500000"},
        // 4503: nothing from 2252 to 4503.
        {{k1501, k1501, k1501},
         kCheaper,
         "contract of 4503 on the cheaper side: no catalogue item is priced above 2252 and at most 4503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        ContractPage page;
        // The side is drawn before its window is found empty, which uses up the first number; the
        // second must stay in the queue.
        page.random->PushInt(c.side).PushInt(0);
        page.MarkAll(c.items);
        const Entries before = page.File();
        page.Go();
        EXPECT_EQ(page.File(), before);
        EXPECT_EQ(page.Messages(), (std::vector<std::string>{"TextEror3"}));
        EXPECT_TRUE(page.Shown(kError));
        EXPECT_TRUE(page.ContractShown());
        EXPECT_TRUE(page.game.log().Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_EQ(page.random->remaining(), 1u) << "no item is drawn from no candidates";
        EXPECT_EQ(page.game.log().Count(engine::LogLevel::Error), 0u);
    }
}

TEST(Contracts, ItemsNoLongerOwnedAreNotSpentAgain) {
    // Pressing the contract control again after a contract: the buttons are still marked.
    ContractPage again;
    // Four numbers would be enough for two contracts, so the two left at the end show that the
    // second press was refused before its side was drawn.
    again.random->PushInt(kCheaper).PushInt(0).PushInt(kCheaper).PushInt(0);
    again.MarkAll({k1, k2, k997});
    again.Go();
    const Entries won = again.File();
    ASSERT_EQ(won.size(), 1u);
    // The marked buttons still stand for save ids 2, 3 and 4, while the file now holds only the
    // won item under 5. The log names 2, the first one missing.
    again.Go();
    EXPECT_EQ(again.File(), won) << "a second item for the same three";
    EXPECT_EQ(again.random->remaining(), 2u);
    EXPECT_EQ(again.Messages(), (std::vector<std::string>{"TextEror4"}));
    EXPECT_TRUE(again.game.log().Contains(engine::LogLevel::Warning,
                                          "contract refused: save id 2 is no longer in the inventory file"));

    // One of the marked items left the file while the page was open.
    ContractPage sold;
    sold.random->PushInt(kCheaper).PushInt(0);
    sold.MarkAll({k1, k2, k997});
    // The file is rewritten behind the open page without save id 3. The press has to consult the
    // file as it is now, and one missing item refuses the whole contract: the other two stay
    // unspent.
    WriteText(sold.path(), InventoryText({{2, k1}, {4, k997}}));
    sold.Go();
    EXPECT_EQ(sold.File(), (Entries{{2, k1}, {4, k997}}));
    EXPECT_EQ(sold.Messages(), (std::vector<std::string>{"TextEror4"}));
    EXPECT_TRUE(sold.game.log().Contains(engine::LogLevel::Warning, "save id 3 is no longer"));
    EXPECT_EQ(sold.Warnings(), 1u);

    // Taps on the buttons of a list being built anew, in the frame the page opened again: they
    // count, then leave the page.
    ContractPage stale;
    stale.random->PushInt(kCheaper).PushInt(0);
    stale.Launch(OwnedItems({k1, k2, k997}));
    stale.Open();
    // Switching the page off and on within one frame leaves the old buttons in place until the
    // frame ends, so the presses below land on them.
    stale.Find(kPage).SetActive(false);
    stale.Open();
    for (std::size_t i = 0; i < 3; ++i) stale.Mark(i);
    // The frame replaces the pressed buttons with fresh, unmarked ones, while the page's count and
    // amount stay at 3 and 1000.
    stale.game.Frames(1);
    ASSERT_EQ(stale.contracts().trueDrop, 3);
    // Count and amount alone would pass, so the contract must also compare them with what is
    // marked in the list, here nothing, before it spends or awards an item.
    stale.Go();
    EXPECT_EQ(stale.File(), OwnedItems({k1, k2, k997}));
    EXPECT_EQ(stale.Messages(), (std::vector<std::string>{"TextEror4"}));
    EXPECT_TRUE(stale.game.log().Contains(
        engine::LogLevel::Warning, "the page counts 3 items worth 1000, but the list has 0 marked worth 0"));
}

}  // namespace
}  // namespace lootline::testing
