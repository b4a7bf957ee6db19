/*
 * Drives a case button in a small prepared scene: a test sets preferences and button fields, then
 * reactivates, taps or opens the button, and reads back labels, pictures and the item pools of the
 * draw. The lock, name and price are worked out on activation, so changes to them need a
 * Reactivate before they show. Opening appends to the pools and the contents without clearing
 * them, so tests that expect exact contents begin with a new scene.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "case_scene.h"
#include "engine/services/log_level.h"

namespace lootline::testing {
namespace {

using Pool = std::vector<std::int32_t>;

// Lists the sprites in child order; every child of the content must have an Image.
std::vector<std::string> Pictures(Object& content) {
    std::vector<std::string> sprites;
    for (std::size_t i = 0; i < content.childCount(); ++i)
        sprites.push_back(content.child(i).GetComponent<Image>()->sprite.name);
    return sprites;
}

// Switching off and on makes the button run its activation again and so read the current
// preferences and fields.
void Reactivate(Object& object) {
    object.SetActive(false);
    object.SetActive(true);
}

TEST(CaseBttn, TheLevelLockFollowsTheStoredLevel) {
    // A case opens when the stored level is at least the one it needs: 5 against 5 opens, 99
    // against 100 does not. With no level stored, needs of 0 and -2 are met and 5 is not.
    const struct {
        std::int32_t lvlOpenCase;
        std::optional<std::int32_t> storedLvl;
        std::string language;
        bool unlocked;
        std::string lockText;
    } cases[] = {
        {0, std::nullopt, "EN", true, ""},
        {0, 3, "EN", true, ""},
        {-2, std::nullopt, "EN", true, ""},
        {5, std::nullopt, "EN", false, "needs 5 level"},
        {5, std::nullopt, "RU", false, "требуется 5 уровень"},
        {5, 4, "EN", false, "needs 5 level"},
        {5, 5, "EN", true, ""},
        {99, 99, "RU", true, ""},
        {100, 99, "EN", false, "needs 100 level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("needs " + std::to_string(c.lvlOpenCase) + ", stored " +
                     (c.storedLvl ? std::to_string(*c.storedLvl) : "none") + ", " + c.language);
        CaseScene scene;
        scene.prefs().SetString("Language", c.language);
        // Left unset for the rows without a level, so they test a missing key and not a stored
        // zero.
        if (c.storedLvl) scene.prefs().SetInt("LVL", *c.storedLvl);
        scene.caseBttn().lvlOpenCase = c.lvlOpenCase;
        // Building the scene has already hidden the overlay, and a lock does not bring it back, so
        // without this line the locked rows would find it hidden.
        scene.Get("Canvas/CaseList/Starter/PanelLvl").SetActive(true);  // as a scene shows it at first
        Reactivate(scene.button());

        EXPECT_EQ(scene.Interactable("Canvas/CaseList/Starter"), c.unlocked);
        EXPECT_EQ(scene.Get("Canvas/CaseList/Starter/PanelLvl").activeSelf(), !c.unlocked);
        EXPECT_EQ(scene.Label("Canvas/CaseList/Starter/PanelLvl/Text"), c.lockText);
    }
}

TEST(CaseBttn, ALockNeverShowsTheOverlayOnceHidden) {
    CaseScene scene;  // level 0 has hidden it
    ASSERT_FALSE(scene.Get("Canvas/CaseList/Starter/PanelLvl").activeSelf());
    // No level is stored, so the button locks and its text is written, yet the overlay keeps the
    // state that the first activation left it in.
    scene.caseBttn().lvlOpenCase = 5;
    Reactivate(scene.button());
    EXPECT_FALSE(scene.Interactable("Canvas/CaseList/Starter"));
    EXPECT_FALSE(scene.Get("Canvas/CaseList/Starter/PanelLvl").activeSelf());
    EXPECT_EQ(scene.Label("Canvas/CaseList/Starter/PanelLvl/Text"), "needs 5 level");
}

TEST(CaseBttn, ShowsItsPictureNameAndPriceInTheStoredLanguage) {
    CaseScene scene;
    EXPECT_EQ(scene.Get("Canvas/CaseList/Starter/ImageCase").GetComponent<Image>()->sprite.name,
              "cases/starter");
    EXPECT_EQ(scene.Label("Canvas/CaseList/Starter/NameCase"), "Starter");
    EXPECT_EQ(scene.Label("Canvas/CaseList/Starter/Pricent"), "PRICE CASE: 500 p");

    scene.prefs().SetString("Language", "RU");
    scene.caseBttn().pricentCase = 1500;
    Reactivate(scene.button());
    EXPECT_EQ(scene.Label("Canvas/CaseList/Starter/NameCase"), "Новичок");
    EXPECT_EQ(scene.Label("Canvas/CaseList/Starter/Pricent"), "ЦЕНА КЕЙСА: 1500 p");  // the Latin p
}

TEST(CaseBttn, ATapFillsThePanelAndSortsTheContentsIntoPools) {
    CaseScene scene;
    scene.prefs().SetString("Language", "RU");
    scene.Tap("Canvas/CaseList/Starter");

    EXPECT_EQ(scene.Get("Canvas/PanelOpenCase/Case/ImageCase").GetComponent<Image>()->sprite.name,
              "cases/starter");
    EXPECT_EQ(scene.Label("Canvas/PanelOpenCase/Case/NameCase"), "Новичок");
    OpenCase& draw = scene.draw();
    EXPECT_EQ(draw.pricentCase, 500);
    EXPECT_EQ(draw.idItemsBlue, Pool{kBlue});
    EXPECT_EQ(draw.idItemsVioletBlue, Pool{kVioletBlue});
    EXPECT_EQ(draw.idItemsPurple, Pool{kPurple});
    EXPECT_EQ(draw.idItemsRed, Pool{kRed});
    EXPECT_EQ(draw.idItemsAmber, Pool{kAmber});
    EXPECT_EQ(Pictures(scene.content()),
              (std::vector<std::string>{"items/blue_knife", "items/violet_glove", "items/purple_rifle",
                                        "items/red_pistol", "items/amber_blade"}));
    // Five items fill two rows of four, so the starting height of 10 grows by 2 * 195 to 400.
    EXPECT_EQ(scene.content().rect().sizeDelta, (Vec2{0, 10 + 2 * 195}));
    for (const char* rarity : {"Blue", "VioletBlue", "Purple", "Red", "Amber"}) {
        EXPECT_TRUE(scene.game.log().Contains(engine::LogLevel::Info, rarity)) << rarity;
    }
}

TEST(CaseBttn, TheContentsGrowOneRowForEveryFourPositions) {
    // The growth is 195 for each started row of four: 5 positions make 2 rows and 390, 9 make 3
    // rows and 585.
    const struct {
        Pool itemsCase;
        float growth;
        std::size_t pictures;
    } cases[] = {
        {{}, 0, 0},
        {{kBlue}, 195, 1},
        {{kBlue, kRed, kAmber, kPurple}, 195, 4},
        {{kBlue, kBlue, kBlue, kBlue, kRed, kRed, kRed, kRed, kAmber}, 585, 9},
        // Positions of no rarity count toward the rows but make no picture.
        {{kNoRarity, kNoRarity, kNoRarity, kNoRarity, kBlue}, 390, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.itemsCase.size()) + " positions");
        CaseScene scene;
        // The odd width shows whether the size was written at all: any growth sets it to 0, while
        // an empty list leaves 35 in place.
        scene.content().rect().sizeDelta = {35, 10};
        scene.caseBttn().itemsCase = c.itemsCase;
        scene.caseBttn().OpenCase();
        EXPECT_EQ(scene.content().rect().sizeDelta, (Vec2{c.growth == 0 ? 35.0f : 0.0f, 10 + c.growth}));
        EXPECT_EQ(scene.content().childCount(), c.pictures);
    }
}

TEST(CaseBttn, AnItemOfNoRarityJoinsNoPoolAndIsNotLogged) {
    CaseScene scene;
    scene.caseBttn().itemsCase = {kNoRarity};
    // Drops whatever was logged while the scene was built, so the count below covers the opening
    // alone.
    scene.game.log().Clear();
    scene.caseBttn().OpenCase();
    OpenCase& draw = scene.draw();
    for (const Pool* pool : {&draw.idItemsBlue, &draw.idItemsVioletBlue, &draw.idItemsPurple,
                             &draw.idItemsRed, &draw.idItemsAmber}) {
        EXPECT_TRUE(pool->empty());
    }
    EXPECT_EQ(scene.game.log().Count(engine::LogLevel::Info), 0u);
}

TEST(CaseBttn, AnItemListedTwiceGoesTwiceIntoItsPool) {
    CaseScene scene;
    // Repeats stay in the pool and among the pictures, in the order of the list, even with another
    // item between them.
    scene.caseBttn().itemsCase = {kBlue, kBlueCap, kBlue, kRed};
    scene.caseBttn().OpenCase();
    EXPECT_EQ(scene.draw().idItemsBlue, (Pool{kBlue, kBlueCap, kBlue}));
    EXPECT_EQ(scene.draw().idItemsRed, Pool{kRed});
    EXPECT_EQ(Pictures(scene.content()), (std::vector<std::string>{"items/blue_knife", "items/blue_cap",
                                                                   "items/blue_knife", "items/red_pistol"}));
}

TEST(CaseBttn, TappingTwiceWithoutClosingThePanelAppendsAgain) {
    CaseScene scene;
    scene.Tap("Canvas/CaseList/Starter");
    scene.Tap("Canvas/CaseList/Starter");
    EXPECT_EQ(scene.draw().idItemsBlue, (Pool{kBlue, kBlue}));
    EXPECT_EQ(scene.draw().idItemsAmber, (Pool{kAmber, kAmber}));
    EXPECT_EQ(scene.content().childCount(), 10u);
    // Each tap adds its own two rows to the current height: 10 + 390 + 390 = 790. Ten pictures
    // laid out afresh would need only three rows, or 595.
    EXPECT_EQ(scene.content().rect().sizeDelta.y, 10 + 4 * 195);
}

}  // namespace
}  // namespace lootline::testing
