/*
 * Checks the arithmetic of craft chances and rolls with plain numbers, then plays the craft page
 * in a fixture scene, pressing its buttons and reading back labels, panels, sounds, log and
 * inventory file. The crafting panel lists the owned items as buttons, and tapping them fills or
 * empties the slots that a craft spends. Random values are queued before the craft, so a test
 * decides its outcome. Launched items get save ids from 2 up: five take 2 to 6, and a crafted item
 * gets 7.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "engine/services/log_level.h"
#include "minigame_page.h"
#include "minigames/craft_chance.h"
#include "minigames/systems_craft.h"
#include "platform/preferences.h"

namespace lootline::testing {
namespace {

const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/minigames/craft.json";
const std::string kPage = "Canvas/Center/MiniGamesCraft";
const std::string kPanel = kPage + "/PanelCrafting";
const std::string kContent = kPanel + "/List/Content";
const std::string kPercent = kPanel + "/Percent";
const std::string kResult = kPage + "/PanelCraftingResult";
const std::string kResultText = kResult + "/Items/PricentText";
const std::string kRecipe3000 = kPage + "/ItemsCraft/Recipe3000";
const std::string kRecipe1000 = kPage + "/ItemsCraft/Recipe1000";

// Fixture item indices.
constexpr std::int32_t k100 = 0, k200 = 1, k300 = 2, k400 = 3, k500 = 4, kTarget3000 = 5, kTarget1000 = 6,
                       kTarget150 = 9, k1 = 10, kMostPrice = 11;
// Five items worth 1500 together: a chance of 50 for the target of 3000.
const std::vector<std::int32_t> kFive = {k100, k200, k300, k400, k500};

// The total is divided by the target's whole hundreds, rounding down: 1499 for 3000 is 1499 / 30 =
// 49, while 150 counts as one hundred, so 59 gives 59. A target of 99 has no hundreds to divide
// by, yet a total of 7 must still give 1 and a total of 0 give 0.
TEST(CraftChance, TheTotalInWholeHundredsOfTheTargetCappedAt60AndNeverBelow1) {
    struct Case {
        std::int64_t total;
        std::int32_t target;
        std::int32_t chance;
    };
    // The last total is 8589934589, which cut to 32 bits would read as -3 and miss the cap.
    const Case cases[] = {
        {1500, 3000, 50},  {1500, 1000, 60},
        {1499, 3000, 49},  {40, 5000, 1},
        {7, 99, 1},        {0, 99, 0},
        {0, 3000, 0},      {59, 150, 59},
        {60, 150, 60},     {61, 150, 60},
        {6000, 10000, 60}, {6099, 10000, 60},
        {5999, 10000, 59}, {std::int64_t{4} * std::numeric_limits<std::int32_t>::max() + 1, 150, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CraftChance(c.total, c.target), c.chance) << c.total << " for " << c.target;
    }
}

// The limit itself succeeds: a chance of 60 allows rolls up to 6000. As 0 is a roll too, a chance
// of 1 succeeds on 101 rolls, 0 to 100.
TEST(CraftChance, ARollSucceedsUpToTheChanceTimes100) {
    struct Case {
        std::int32_t roll;
        std::int32_t chance;
        bool succeeds;
    };
    const Case cases[] = {{0, 60, true},     {6000, 60, true}, {6001, 60, false},
                          {9999, 60, false}, {100, 1, true},   {101, 1, false},
                          {0, 1, true},      {3000, 30, true}, {3001, 30, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CraftSucceeds(c.roll, c.chance), c.succeeds) << c.roll << " at " << c.chance;
    }
}

// Puts the steps of a craft into single calls. A button index is a position in the panel's list,
// which follows the order of the launched items. The list has its buttons once the panel has been
// shown, so Tap comes after Choose or after the panel is set active.
class CraftPage : public MinigamePage {
public:
    CraftPage() : MinigamePage(kScene, kPage) {}

    // Opens the page, picks the recipe and shows the crafting panel, as the recipe button's
    // scene wiring does.
    void Choose(const std::string& recipe) {
        Open();
        Press(recipe);
        Find(kPanel).SetActive(true);
    }
    // Owns the items, chooses the recipe and puts every item into a slot.
    void Fill(const std::vector<std::int32_t>& items, const std::string& recipe = kRecipe3000,
              const std::string& language = "EN") {
        Launch(OwnedItems(items), language);
        Choose(recipe);
        for (std::size_t i = 0; i < content().childCount(); ++i) Tap(i);
    }
    void Tap(std::size_t button) { game.world->Press(*content().child(button).GetComponent<Button>()); }
    void Craft() { Press(kPanel + "/Go"); }

    Object& content() { return Find(kContent); }
    SystemsCraft& systems() { return *Find(kPage).GetComponent<SystemsCraft>(); }
    std::string ResultPicture() {
        return Find(kResult + "/WinDrop/Viewport/Content/Drop/Drop").GetComponent<Image>()->sprite.name;
    }
    Color ResultColor() { return Find(kResultText).GetComponent<Text>()->color; }
    // Returns the names of the messages showing, so comparing with one name also proves that the
    // other is off.
    std::vector<std::string> Errors() {
        std::vector<std::string> on;
        for (const char* m : {"TextEror1", "TextEror2"}) {
            if (Shown(kPage + "/PanelEror/Panel/" + m)) on.push_back(m);
        }
        return on;
    }
};

// The opening text and the computed text are different strings: English opens with "0 %" but shows
// "0%" once the slots have been filled and emptied, so the space tells an untouched label from a
// recomputed one.
TEST(Crafting, TheChanceLabelFromTheOpeningTextOnInBothLanguages) {
    CraftPage page;
    page.Launch(OwnedItems(kFive));
    page.Open();
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 0 %");
    EXPECT_EQ(page.TextAt(kRecipe3000 + "/Price"), "pricent item: 3000 р.");
    EXPECT_EQ(page.Find(kRecipe3000 + "/Image").GetComponent<Image>()->sprite.name, "items/i05");
    page.Press(kRecipe3000);
    EXPECT_EQ(page.systems().idItemsCraft, kTarget3000);
    EXPECT_EQ(page.Find(kPanel + "/Items/ItemsImage").GetComponent<Image>()->sprite.name, "items/i05");
    EXPECT_EQ(page.audio->played().size(), 1u);
    page.Find(kPanel).SetActive(true);
    ASSERT_EQ(page.content().childCount(), 5u);

    for (std::size_t i = 0; i < 5; ++i) page.Tap(i);
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 50%");
    EXPECT_TRUE(page.game.log().Contains(engine::LogLevel::Info, "1500"));
    page.Tap(4);  // 1000 of 3000: 33
    EXPECT_FALSE(page.Marked(page.content().child(4)));
    EXPECT_TRUE(page.content().child(4).Find("true")->activeSelf()) << "the decoy is left alone";
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 33%");
    // A second tap on a button takes its item out again; with all five out the chance is 0, not
    // the least chance of 1.
    for (std::size_t i = 0; i < 4; ++i) page.Tap(i);
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 0%");

    CraftPage russian;
    russian.Launch(OwnedItems(kFive), "RU");
    russian.Open();
    EXPECT_EQ(russian.TextAt(kPercent), "шанс получить придмет: 0%");
    EXPECT_EQ(russian.TextAt(kRecipe1000 + "/Price"), "цена предмета: 1000 р.");
    russian.Choose(kRecipe3000);
    for (std::size_t i = 0; i < 5; ++i) russian.Tap(i);
    EXPECT_EQ(russian.TextAt(kPercent), "шанс получить предмет: 50%");
}

TEST(Crafting, ASixthItemIsIgnoredAndANewRecipeKeepsTheChanceUntilTheSlotsChange) {
    CraftPage page;
    page.Fill({k100, k200, k300, k400, k500, k500});
    EXPECT_FALSE(page.Marked(page.content().child(5)));
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 50%");
    EXPECT_EQ(page.audio->played().size(), 7u) << "the recipe and six items click";
    EXPECT_EQ(page.systems().dropCraft[4].get(), &page.content().child(4));

    // For 1000 the same 1500 would give 150, capped at 60, so a label still at 50 shows that
    // pressing a recipe does not recompute it.
    page.Press(kRecipe1000);
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 50%");
    // Taking out item 0 frees slot 0 while slots 1 to 4 stay put, so the next item goes there and
    // not behind the others.
    page.Tap(0);
    page.Tap(5);  // 1900 of 1000: capped at 60
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 60%");
    EXPECT_EQ(page.systems().dropCraft[0].get(), &page.content().child(5)) << "the first empty slot";
}

// Four items worth 1000 have a chance of 33, so it is their count and not their chance that
// refuses the craft.
TEST(Crafting, FourItemsShowTheErrorPanelAndChangeNothing) {
    CraftPage page;
    page.Fill({k100, k200, k300, k400});
    const Entries before = page.File();
    page.Craft();
    EXPECT_EQ(page.Errors(), (std::vector<std::string>{"TextEror1"}));
    EXPECT_EQ(page.File(), before);
    EXPECT_TRUE(page.Shown(kPanel));
    EXPECT_FALSE(page.Shown(kResult));
}

// Save ids 2 to 6 leave the file and the target enters under 7, which the "id" preference then
// holds as the last one issued.
TEST(Crafting, ASuccessSpendsTheFiveAndAddsTheTarget) {
    for (const std::string language : {"EN", "RU"}) {
        CraftPage page;
        page.random->PushInt(5000);  // the highest roll that succeeds at 50
        page.Fill(kFive, kRecipe3000, language);
        page.Craft();
        EXPECT_EQ(page.File(), (Entries{{7, kTarget3000}}));
        EXPECT_EQ(page.game.platform().prefs.GetInt("id"), 7);
        EXPECT_EQ(page.ResultPicture(), "items/i05");
        EXPECT_EQ(page.ResultColor(), (Color{0, 1, 0, 1}));
        EXPECT_EQ(page.TextAt(kResultText), language == "RU" ? "Получилось!" : "It worked!");
        EXPECT_FALSE(page.Shown(kPanel));
        EXPECT_TRUE(page.Shown(kResult));
        // Slots and markers are left as they were.
        EXPECT_EQ(page.systems().dropCraft[0].get(), &page.content().child(0));
        EXPECT_TRUE(page.Marked(page.content().child(0)));
    }
}

// Two values are queued in the order they are drawn: the roll, then the slot whose item is kept.
// That item stays under its own save id: slot 1 holds save id 3, so keeping it leaves {3, k200}
// and the picture items/i01.
TEST(Crafting, AFailureGivesBackTheKeptSlotOnly) {
    for (std::int32_t kept = 0; kept < kKeptSlotChoices; ++kept) {
        SCOPED_TRACE(kept);
        CraftPage page;
        page.random->PushInt(5001).PushInt(kept);  // the lowest roll that fails at 50
        page.Fill(kFive);
        page.Craft();
        const auto k = static_cast<std::size_t>(kept);
        EXPECT_EQ(page.File(), (Entries{{kept + 2, kFive[k]}}));
        EXPECT_EQ(page.ResultPicture(), "items/i0" + std::to_string(kFive[k]));
        EXPECT_EQ(page.ResultColor(), (Color{1, 0, 0, 1}));
        EXPECT_EQ(page.TextAt(kResultText), "It failed.");
        EXPECT_TRUE(page.Shown(kResult));
        EXPECT_EQ(page.game.platform().prefs.GetInt("id"), 6) << "no save id is issued";
    }
}

TEST(Crafting, LeavingThePageReturnsToTheRecipeListAndEmptiesTheSlots) {
    CraftPage page;
    // A roll of 0 succeeds, so the page is left from its result panel.
    page.random->PushInt(0);
    page.Fill(kFive);
    page.Craft();
    page.Close();
    EXPECT_TRUE(page.Find(kPage + "/ItemsCraft").activeSelf());
    EXPECT_FALSE(page.Find(kResult).activeSelf());
    EXPECT_FALSE(page.Find(kPanel).activeSelf());
    page.Open();
    EXPECT_EQ(page.systems().idItemsCraft, 0);
    for (const ObjectRef& slot : page.systems().dropCraft) EXPECT_FALSE(slot);
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 0 %");
}

// No craft took place, so the five are still owned and are listed again. Their buttons must be
// unmarked and the label back at its opening text, or items would look chosen while they are in no
// slot.
TEST(Crafting, LeavingWithTheCraftingPanelOpenEmptiesItsList) {
    CraftPage page;
    page.Fill(kFive);
    page.Close();
    EXPECT_FALSE(page.Find(kPanel).activeSelf());
    page.Choose(kRecipe1000);
    ASSERT_EQ(page.content().childCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(page.Marked(page.content().child(i)));
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 0 %");
}

TEST(Crafting, ItemsNoLongerOwnedAreNotSpentAgain) {
    // The craft control pressed again after a craft: the slots still hold the spent items.
    CraftPage again;
    // Two rolls are queued and one must remain: the refused craft may not draw, so ownership has
    // to be checked before the roll.
    again.random->PushInt(0).PushInt(0);
    again.Fill(kFive);
    again.Craft();
    const Entries crafted = again.File();
    again.Craft();
    EXPECT_EQ(again.File(), crafted) << "a second target for the same five";
    EXPECT_EQ(again.random->remaining(), 1u);
    EXPECT_EQ(again.Errors(), (std::vector<std::string>{"TextEror2"}));
    EXPECT_TRUE(again.game.log().Contains(engine::LogLevel::Warning,
                                          "craft refused: save id 2 is no longer in the inventory file"));
    // The error panel says which message; the earlier one is off again.
    again.systems().OnEnable();
    // OnEnable has emptied the slots, so this craft is short of five items and shows the other
    // message.
    again.Craft();
    EXPECT_EQ(again.Errors(), (std::vector<std::string>{"TextEror1"}));

    // One of the five left the file while the page was open.
    CraftPage sold;
    sold.random->PushInt(0);
    sold.Fill(kFive);
    // Drops save id 6 from the file while the slots still hold all five. The refusal is all or
    // nothing: the four items still owned stay in the file.
    WriteText(sold.path(), InventoryText({{2, k100}, {3, k200}, {4, k300}, {5, k400}}));
    sold.Craft();
    EXPECT_EQ(sold.File(), (Entries{{2, k100}, {3, k200}, {4, k300}, {5, k400}}));
    EXPECT_EQ(sold.Errors(), (std::vector<std::string>{"TextEror2"}));
    EXPECT_TRUE(sold.game.log().Contains(engine::LogLevel::Warning, "save id 6 is no longer"));
}

// The list closed and built again with the page open: the slots' buttons are gone, so the
// slots are empty, a craft is refused as short of items, and the new buttons go in.
TEST(Crafting, SlotsWhoseButtonsWereRebuiltAwayTakeNewItems) {
    CraftPage page;
    page.random->PushInt(0);
    page.Fill(kFive);
    page.Find(kPanel).SetActive(false);
    page.game.Frames(1);
    page.Find(kPanel).SetActive(true);
    page.Craft();
    EXPECT_EQ(page.File(), OwnedItems(kFive));
    EXPECT_EQ(page.Errors(), (std::vector<std::string>{"TextEror1"}));

    for (std::size_t i = 0; i < page.content().childCount(); ++i) page.Tap(i);
    // Buttons that are gone must not hold their places: the new ones fill the slots from 0 up in
    // list order.
    for (std::size_t i = 0; i < SystemsCraft::kSlots; ++i)
        EXPECT_EQ(page.systems().dropCraft[i].get(), &page.content().child(i)) << "slot " << i;
    page.Craft();
    EXPECT_EQ(page.File(), (Entries{{7, kTarget3000}}));
    EXPECT_TRUE(page.Shown(kResult));
}

TEST(Crafting, SlotTotalsBeyond32BitsStillGiveTheCappedChance) {
    CraftPage page;
    page.Launch(OwnedItems({kMostPrice, kMostPrice, kMostPrice, kMostPrice, k1}));
    page.Open();
    page.Find(kPanel).SetActive(true);
    // No recipe button is pressed, so the target is set by hand, after Open because a page just
    // opened holds 0.
    page.systems().idItemsCraft = kTarget150;
    for (std::size_t i = 0; i < 5; ++i) page.Tap(i);
    EXPECT_EQ(page.TextAt(kPercent), "chance to get the item: 60%");
}

}  // namespace
}  // namespace lootline::testing
