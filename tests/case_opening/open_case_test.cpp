/*
 * Drives the case panel from the tap on a case to the sale or keeping of the prize, and checks
 * money, saved numbers and what is visible on the way. A test that plays an opening taps the case
 * button first, since that loads the price and the item pools, and then the panel's open button.
 * Refusals are judged by comparing snapshots of the panel. Draws are pinned by scripted random
 * numbers or by pools narrowed to one item, and the odds by counting a million results.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "case_scene.h"
#include "engine/services/log_level.h"
#include "player_data/drop.h"
#include "player_data/inventory_store.h"

namespace lootline::testing {
namespace {

using Pool = std::vector<std::int32_t>;

// The parts of the normal view. A win hides the first three and leaves Info and Share in place,
// and one test relies on this order.
const char* const kContentObj[] = {"Case", "Close", "Back", "Info", "Share"};
const char* const kWinObj[] = {"WinDrop", "Keep", "Sell"};

std::string InPanel(const std::string& name) { return "Canvas/PanelOpenCase/" + name; }

// The state that a draw may change, to tell that a refused one changed none of it.
struct PanelState {
    std::int32_t balance;
    bool open, sp, caseOpner, noBalans;
    // Whether Close, Back, Info and Share accept taps, in that order.
    std::vector<bool> buttons;
    std::size_t stripItems;
    // True once either counter key exists, so that even a counter written as 0 shows.
    bool counted;
    // Compares member by member, so a new field joins the checks on its own.
    friend bool operator==(const PanelState&, const PanelState&) = default;
};

PanelState StateOf(CaseScene& scene) {
    // The values go in by position and must follow the order of the fields. The empty braces are
    // the button list, which the loop below fills.
    PanelState s{scene.coins().CoinsLoad(),
                 scene.draw().open,
                 scene.sp().activeSelf(),
                 scene.Get(InPanel("CaseOpner")).activeSelf(),
                 scene.Get(InPanel("NoBalans")).activeSelf(),
                 {},
                 scene.lenta().childCount(),
                 scene.prefs().HasKey("OpenCaseInt") || scene.prefs().HasKey("xp")};
    for (const char* name : {"Close", "Back", "Info", "Share"})
        s.buttons.push_back(scene.Interactable(InPanel(name)));
    return s;
}

TEST(OpenCase, ABalanceBelowThePriceShowsTheNoticeAndTakesNothing) {
    CaseScene scene;
    scene.SetBalance(499);
    // Taken before the case is tapped, so choosing a case must leave these fields alone too.
    const PanelState before = StateOf(scene);
    scene.TapCaseAndOpen();

    PanelState expected = before;
    expected.noBalans = true;
    EXPECT_EQ(StateOf(scene), expected);
    EXPECT_EQ(scene.Label("Canvas/Balance"), "BALANCE: 499 p");
}

// With the test above this fixes the limit: 499 is refused, and 500 is taken down to 0.
TEST(OpenCase, ABalanceEqualToThePriceIsEnough) {
    CaseScene scene;
    scene.SetBalance(500);
    scene.TapCaseAndOpen();

    EXPECT_EQ(scene.coins().CoinsLoad(), 0);
    EXPECT_EQ(scene.Label("Canvas/Balance"), "BALANCE: 0 p");
    EXPECT_TRUE(scene.draw().open);
    EXPECT_TRUE(scene.sp().activeSelf());
    EXPECT_FALSE(scene.Get(InPanel("CaseOpner")).activeSelf());
    EXPECT_FALSE(scene.Get(InPanel("NoBalans")).activeSelf());
    for (const char* name : {"Close", "Back", "Info", "Share"})
        EXPECT_FALSE(scene.Interactable(InPanel(name))) << name;
    EXPECT_EQ(scene.lenta().childCount(), static_cast<std::size_t>(kStripItems));
}

TEST(OpenCase, APaidDrawDoesNotHideAnEarlierNotice) {
    CaseScene scene;
    scene.SetBalance(499);
    scene.TapCaseAndOpen();
    scene.SetBalance(500);
    // Only open is tapped again, as the case is still loaded from the first attempt.
    scene.Tap(InPanel("CaseOpner/Open"));
    EXPECT_TRUE(scene.draw().open);
    EXPECT_TRUE(scene.Get(InPanel("NoBalans")).activeSelf());
}

// The ranges are 0 to 550 Blue, 551 to 750 VioletBlue, 751 to 870 Purple, 871 to 970 Red and 971
// to 999 Amber, and both ends of each are tried. With 550 and 1 the roll is still Blue and the
// pick takes the second item of that pool.
TEST(OpenCase, TheRollPicksThePoolWithEachBoundInclusive) {
    engine::ScriptedRandom* random = nullptr;
    CaseScene scene(Scripted(random));
    OpenCase& draw = scene.draw();
    draw.idItemsBlue = {kBlue, kBlueCap};
    draw.idItemsVioletBlue = {kVioletBlue};
    draw.idItemsPurple = {kPurple};
    draw.idItemsRed = {kRed};
    draw.idItemsAmber = {kAmber};

    const struct {
        std::int32_t r, k, expected;
    } cases[] = {{0, 0, kBlue},     {550, 1, kBlueCap}, {551, 0, kVioletBlue}, {750, 0, kVioletBlue},
                 {751, 0, kPurple}, {870, 0, kPurple},  {871, 0, kRed},        {970, 0, kRed},
                 {971, 0, kAmber},  {999, 0, kAmber}};
    for (const auto& c : cases) {
        // The pick within the pool comes second, from the pool's own length.
        random->PushInt(c.r).PushInt(c.k);
        EXPECT_EQ(draw.DrawItem(), c.expected) << "r = " << c.r;
    }
    // A number left over would mean that a draw took fewer than its two.
    EXPECT_EQ(random->remaining(), 0u);
}

TEST(OpenCase, TheStripHoldsSeventyItemsDrawnAfterTheOpeningWasCounted) {
    engine::ScriptedRandom* random = nullptr;
    CaseScene scene(Scripted(random));
    // Set before the tap, because the tap sorts this list into the five pools. The Blue items keep
    // their order there, so a pick of 0 is kBlue and a pick of 1 is kBlueCap.
    scene.caseBttn().itemsCase = {kBlue, kBlueCap, kVioletBlue, kPurple, kRed, kAmber};
    scene.Tap("Canvas/CaseList/Starter");

    const std::int32_t rolls[] = {0, 600, 800, 900, 980};
    const std::int32_t items[] = {kBlue, kVioletBlue, kPurple, kRed, kAmber};
    random->PushInt(7);  // the experience award, made when the strip shows
    std::vector<std::int32_t> expected;
    for (int i = 0; i < kStripItems; ++i) {
        const int rarity = i % 5;
        // Blue comes up at every fifth position and alternates: position 0 picks kBlue, 5 picks
        // kBlueCap, 10 picks kBlue again. The other pools hold one item, so their pick is 0.
        const std::int32_t k = rarity == 0 ? (i / 5) % 2 : 0;
        random->PushInt(rolls[rarity]).PushInt(k);
        expected.push_back(rarity == 0 && k == 1 ? kBlueCap : items[rarity]);
    }
    scene.Tap(InPanel("CaseOpner/Open"));
    // One award and 70 pairs make 141 numbers, and the tap uses them all before another frame
    // runs.
    EXPECT_EQ(random->remaining(), 0u);
    EXPECT_EQ(scene.prefs().GetInt("xp"), 7);

    const Items& catalogue = *scene.Get("ItemsList").GetComponent<Items>();
    ASSERT_EQ(scene.lenta().childCount(), static_cast<std::size_t>(kStripItems));
    for (int i = 0; i < kStripItems; ++i) {
        Object& item = scene.lenta().child(static_cast<std::size_t>(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(item.name(), "Drop" + std::to_string(i));
        EXPECT_EQ(item.GetComponent<Drop>()->idItems, expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(item.GetComponent<Drop>()->idSaveItems, 0);
        EXPECT_EQ(item.GetComponent<Image>()->sprite,
                  catalogue.At(expected[static_cast<std::size_t>(i)]).items);
    }
}

TEST(OpenCase, TheWinViewShowsTheWonPictureAndItsSalePrice) {
    for (const auto& [language, text] :
         {std::pair{"EN", "sell for 30 p"}, std::pair{"RU", "продать за 30 p"}}) {
        CaseScene scene;
        scene.prefs().SetString("Language", language);
        scene.Tap("Canvas/CaseList/Starter");
        scene.OnlyItem(kBlue);
        scene.Tap(InPanel("CaseOpner/Open"));
        // From -2 at 20 a second the strip needs 0.1 s, about 6 frames, to stop.
        scene.Hurry();
        ASSERT_GT(scene.PlayUntilWin(), 0);

        EXPECT_EQ(scene.Label(InPanel("Sell/Text")), text);
        EXPECT_EQ(scene.Get(InPanel("WinDrop/Viewport/Content/Drop/Drop")).GetComponent<Image>()->sprite.name,
                  "items/blue_knife");
        for (const char* name : kWinObj) EXPECT_TRUE(scene.Get(InPanel(name)).activeSelf()) << name;
        // Only the first three of the normal view give way.
        const bool shown[] = {false, false, false, true, true};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(scene.Get(InPanel(kContentObj[i])).activeSelf(), shown[i]) << kContentObj[i];
        // All items of this strip are alike, so their ids would prove nothing; the object itself
        // is compared.
        EXPECT_EQ(scene.draw().winObject.get(), scene.UnderPointer());
    }
}

// Plays one opening of the Starter case that wins `idItems`, up to the win view.
void WinOne(CaseScene& scene, std::int32_t idItems) {
    // The case must have been tapped by now. The pools are narrowed here because that tap fills
    // them and the tap on open draws from them.
    scene.OnlyItem(idItems);
    scene.Tap(InPanel("CaseOpner/Open"));
    ASSERT_TRUE(scene.draw().open);
    scene.Hurry();
    ASSERT_GT(scene.PlayUntilWin(), 0);
}

// What Sell and Keep must both restore. The callers check it right after the tap, with no frame
// between, so the change has to be immediate.
void ExpectReady(CaseScene& scene) {
    for (const char* name : kContentObj) EXPECT_TRUE(scene.Get(InPanel(name)).activeSelf()) << name;
    for (const char* name : kWinObj) EXPECT_FALSE(scene.Get(InPanel(name)).activeSelf()) << name;
    EXPECT_TRUE(scene.Get(InPanel("CaseOpner")).activeSelf());
    EXPECT_FALSE(scene.sp().activeSelf());
    for (const char* name : {"Close", "Back", "Info", "Share"})
        EXPECT_TRUE(scene.Interactable(InPanel(name))) << name;
}

TEST(OpenCase, SellingPaysTheCataloguePriceWhateverTheCaseCost) {
    CaseScene scene;
    scene.SetBalance(1000);
    scene.Tap("Canvas/CaseList/Starter");
    WinOne(scene, kBlue);
    ASSERT_EQ(scene.coins().CoinsLoad(), 500);

    scene.Tap(InPanel("Sell"));
    EXPECT_EQ(scene.coins().CoinsLoad(), 530);
    EXPECT_EQ(scene.Label("Canvas/Balance"), "BALANCE: 530 p");
    ExpectReady(scene);
    // The price outlives the sale, and the second opening below is charged with it.
    EXPECT_EQ(scene.draw().pricentCase, 500);

    // The same case opens again at once, without its button.
    scene.game.Frames(1);
    WinOne(scene, kRed);
    scene.Tap(InPanel("Sell"));
    // Blue sells for 30, far below the price of the case, and Red for 1500, well above it, so the
    // amount can only follow the item.
    EXPECT_EQ(scene.coins().CoinsLoad(), 530 - 500 + 1500);
}

TEST(OpenCase, KeepingAppendsAnEntryWithTheNextSaveId) {
    CaseScene scene;
    scene.prefs().SetInt("id", 41);
    scene.Tap("Canvas/CaseList/Starter");
    WinOne(scene, kAmber);
    // Read after the opening was paid, so a later change could only come from Keep.
    const std::int32_t balance = scene.coins().CoinsLoad();

    scene.Tap(InPanel("Keep"));
    // The counter holds the last id given out: 41 becomes 42, and the new entry carries the same
    // 42.
    EXPECT_EQ(scene.prefs().GetInt("id"), 42);
    EXPECT_EQ(scene.coins().CoinsLoad(), balance);
    std::vector<std::pair<std::int32_t, std::int32_t>> entries;
    InventoryStore::Of(scene.game.platform()).ScanEntries([&](std::int32_t id, std::int32_t idItems) {
        entries.emplace_back(id, idItems);
    });
    EXPECT_EQ(entries, (std::vector<std::pair<std::int32_t, std::int32_t>>{{42, kAmber}}));
    ExpectReady(scene);
}

TEST(OpenCase, ClosingThePanelForgetsTheCase) {
    CaseScene scene;
    scene.Tap("Canvas/CaseList/Starter");
    // Emptied after the case is loaded, so the tap on open is refused and leaves a notice for the
    // closing to clear.
    scene.SetBalance(0);
    scene.Tap(InPanel("CaseOpner/Open"));
    ASSERT_TRUE(scene.Get(InPanel("NoBalans")).activeSelf());
    ASSERT_EQ(scene.content().childCount(), 5u);

    scene.panel().SetActive(false);
    scene.game.Frames(1);
    OpenCase& draw = scene.draw();
    for (const Pool* pool : {&draw.idItemsBlue, &draw.idItemsVioletBlue, &draw.idItemsPurple,
                             &draw.idItemsRed, &draw.idItemsAmber}) {
        EXPECT_TRUE(pool->empty());
    }
    EXPECT_EQ(draw.pricentCase, 0);
    EXPECT_EQ(scene.content().childCount(), 0u);
    EXPECT_EQ(scene.content().rect().sizeDelta, (Vec2{0, 10}));
    EXPECT_FALSE(scene.Get(InPanel("NoBalans")).activeSelf());
}

TEST(OpenCase, ACaseWithAnEmptyPoolIsRefusedBeforeItIsPaid) {
    const struct {
        Pool itemsCase;
        std::string missing;
    } cases[] = {
        {{kBlue, kVioletBlue, kPurple, kRed}, "lists no Amber item"},
        {{kBlue, kBlueCap}, "lists no VioletBlue, Purple, Red, Amber item"},
        {{}, "lists no Blue, VioletBlue, Purple, Red, Amber item"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        CaseScene scene;
        scene.caseBttn().itemsCase = c.itemsCase;
        scene.Tap("Canvas/CaseList/Starter");
        // Taken after the case is tapped, so that only the refused opening is compared. No money
        // may go, no button may lock and no counter may appear.
        const PanelState before = StateOf(scene);

        scene.Tap(InPanel("CaseOpner/Open"));
        EXPECT_EQ(StateOf(scene), before);
        EXPECT_TRUE(scene.game.log().Contains(engine::LogLevel::Error, "case \"Starter\" " + c.missing));
        // One error names all the missing rarities together.
        EXPECT_EQ(scene.game.log().Count(engine::LogLevel::Error), 1u);
    }
}

TEST(OpenCase, AMillionStripPositionsFollowTheOdds) {
    CaseScene scene;  // seeded
    OpenCase& draw = scene.draw();
    draw.idItemsBlue = {kBlue, kBlueCap, kBlue};
    draw.idItemsVioletBlue = {kVioletBlue};
    draw.idItemsPurple = {kPurple};
    draw.idItemsRed = {kRed};
    draw.idItemsAmber = {kAmber};

    constexpr int kDraws = 1'000'000;
    // Indexing the map creates a missing count as 0, so an item that was never drawn fails its
    // share below.
    std::map<std::int32_t, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[draw.DrawItem()];

    // Within four standard errors of a binomial count.
    auto expectShare = [&](int count, double p, const char* what) {
        // For Amber, p = 0.029 gives 29000 expected draws and a sigma of about 168, so a count may
        // be off by about 671. For Blue the sigma is about 497.
        const double sigma = std::sqrt(kDraws * p * (1 - p));
        EXPECT_NEAR(count, kDraws * p, 4 * sigma) << what << ": " << count * 1000.0 / kDraws << " in 1000";
    };
    expectShare(counts[kBlue] + counts[kBlueCap], 0.551, "Blue");
    expectShare(counts[kVioletBlue], 0.200, "VioletBlue");
    expectShare(counts[kPurple], 0.120, "Purple");
    expectShare(counts[kRed], 0.100, "Red");
    expectShare(counts[kAmber], 0.029, "Amber");
    // An index listed twice in its pool is twice as likely within its rarity.
    expectShare(counts[kBlue], 0.551 * 2 / 3, "Blue listed twice");
}

}  // namespace
}  // namespace lootline::testing
