/*
 * Runs the scene check two ways: as the `check` command in a process of its own, judged by exit
 * code and printed text, and as CheckScene called on a scene loaded here. The command tests write
 * small override scenes into a temporary folder and pass them by path. The rule tests take one
 * entry of a table at a time, load the shipped scene, break it in memory, check it, and drop the
 * problems that the unbroken scene has as well. What is left must be one problem that contains the
 * entry's expected text.
 */
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "app/commands/scene_checks.h"
#include "case_opening/case_bttn.h"
#include "minigames/craft.h"
#include "minigames/craft_slots.h"
#include "minigames/load_drop.h"
#include "minigames/systems_craft.h"
#include "platform/physics.h"
#include "player_data/items.h"
#include "shell/achievements.h"
#include "shell/collection_album.h"
#include "shell/load_app.h"
#include "shell/notice.h"
#include "shell/promokod.h"
#include "shell/settings_games.h"
#include "shell/toast.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

const std::filesystem::path kSprites = kShippedSprites;
const std::string kShipped = kShippedScene;

// One line per problem, as "path: field: wrong; right". A problem of a whole object has an empty
// field, hence the ": :" in the texts expected below. Errors and warnings look alike here, so a
// caller that cares must look at the warning flag itself. NewProblems also compares problems by
// this text.
std::string Lines(const std::vector<Problem>& problems) {
    std::string all;
    for (const Problem& p : problems) all += p.path + ": " + p.field + ": " + p.wrong + "; " + p.right + "\n";
    return all;
}

// The exit code is 0 although the shipped scene has warnings: they do not make a scene unsound.
TEST(Check, TheShippedSceneIsSound) {
    const Finished run = RunGame("check");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("main.json: sound"), std::string::npos) << run.output;
}

// The catalogue stops at 118000, so the dearest contracts find nothing on either side; the
// game refuses them and the player keeps the items, which the check says as warnings.
TEST(Check, TheShippedContractsWarnOfTheAmountsPastTheCatalogue) {
    ToolScene scene(kShipped, 1);
    // The whole text is compared, so a further problem of either kind in the shipped scene fails
    // here too. The dearer side stops at 118000 itself because its item must cost more than the
    // amount.
    EXPECT_EQ(
        Lines(CheckScene(scene, kSprites)),
        "Canvas/Center/MiniGamesContracts: : the dearer side finds no catalogue item for the amounts 118000 "
        "to "
        "1000000; an item priced above the amount and at most half as much again, or the game refuses these "
        "contracts whenever it draws that side\n"
        "Canvas/Center/MiniGamesContracts: : the cheaper side finds no catalogue item for the amounts 235999 "
        "to "
        "1000000; an item priced above half the amount and at most the amount, or the game refuses these "
        "contracts whenever it draws that side\n");
}

// The last line counts the errors (the shipped scene's two warnings are not among them).
TEST(Check, TheLastLineCountsTheProblemsInEnglish) {
    // Each override is the inside of the scene's "override" object, without the outer braces. The
    // second case adds a negative price to the negative coins, which brings the plural.
    const struct {
        const char* override;
        const char* last;
    } cases[] = {
        {R"("Camera": {"Coins.startCoins": -5})", ": 1 problem\n"},
        {R"("Camera": {"Coins.startCoins": -5}, "ItemsList": {"Items.item[0].itemsPricent": -1})",
         ": 2 problems\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.override);
        TempDir dir;
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before the program reads it.
        std::ofstream(dir / "scene.json")
            << R"({"base": "assets:scenes/main.json", "override": {)" << c.override << "}}";
        const Finished run = RunGame("check --scene '" + (dir / "scene.json").string() + "'");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        // The leading ": " of the expected text holds the count to the whole number: "11 problems"
        // would not pass for "1 problem".
        EXPECT_TRUE(run.output.ends_with(c.last)) << run.output;
    }
}

// The program opens the window's fonts for the labels, so an overlong one is a problem.
TEST(Check, MeasuresTheLabelsWithTheWindowsFonts) {
    TempDir dir;
    std::ofstream(dir / "scene.json") << R"({"base": "assets:scenes/main.json", "override": )"
                                      << R"({"Canvas/NavBar/Cases/Label": {"Text.fontSize": 90}}})";
    const Finished run = RunGame("check --scene '" + (dir / "scene.json").string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(": Canvas/NavBar/Cases/Label: Text: in English, \"CASES\" takes"),
              std::string::npos)
        << run.output;
    // An overlong label can only be reported once it is measured; this adds that no label at all
    // was passed over as unmeasured.
    EXPECT_EQ(run.output.find("not measured"), std::string::npos) << run.output;
}

// Code 2 keeps a scene that could not be read apart from one that was read and has problems, which
// gives 1.
TEST(Check, ASceneThatDoesNotLoadExitsWithTwo) {
    EXPECT_EQ(RunGame("check --scene /nonexistent.json").exitCode, 2);
}

// Each rule shown firing: the shipped scene with one thing broken after loading.
struct Breakage {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores only.
    const char* name;
    // Edits the loaded world in memory; the scene file stays as it is.
    std::function<void(engine::World&)> breakIt;
    const char* expected;  // in the line of the one problem found
    bool warning = false;  // the rule warns; else the warnings that the breakage moves are not its own
};

// The case that most of the CaseBttn breakages edit. The path must name an object with that
// component, since both lookups are used without a test.
CaseBttn& DockCrate(engine::World& w) {
    return *w.Find("Canvas/Center/Cases/List/Case1")->GetComponent<CaseBttn>();
}
// One catalogue serves the whole scene, so a price changed here can also move the amounts in the
// contract warnings.
Items& Catalogue(engine::World& w) { return *w.Find("ItemsList")->GetComponent<Items>(); }
// The wheel's children are its sectors, each named after its colour; the breakages rename them or
// change their colliders.
engine::Node& Wheel(engine::World& w) { return *w.Find("Canvas/Center/MiniGamesRoulette/Roulette/Wheel"); }
const std::string kColors = "Canvas/Center/MiniGamesRoulette/Choice/Colors/";

// The first T in the tree, depth first.
template <class T>
T& First(engine::World& w) {
    std::vector<Object*> stack;
    // Roots go on the stack last first, so that the first root is on top and is searched with all
    // its children before the second.
    for (auto it = w.roots().rbegin(); it != w.roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        if (T* found = object->GetComponent<T>()) return *found;
        // The test comes before the decrement, so the unsigned index never passes below 0 and an
        // object without children is skipped. Three children are pushed as 2, 1, 0 and come off as
        // 0, 1, 2, which keeps the tree's order.
        for (std::size_t i = object->childCount(); i-- > 0;) stack.push_back(&object->child(i));
    }
    // A component gone from the shipped scene fails the test by name instead of giving a reference
    // to nothing.
    throw std::runtime_error("the shipped scene has no " + std::string(T::kTypeName));
}

SystemsCraft& CraftPage(engine::World& w) {
    return *w.Find("Canvas/Center/MiniGamesCraft")->GetComponent<SystemsCraft>();
}
// A reference into the scene's own component, so that an edit through it is what the check sees.
std::vector<Codes>& PromoCodes(engine::World& w) { return First<Promokod>(w).promoCodes; }
// Code that looks the object up by its old name no longer finds it, which stands for a missing
// child without destroying anything.
void Rename(engine::World& w, const std::string& path) { w.Find(path)->SetName("Renamed"); }

// Each entry must cause exactly one new problem of its kind, so a breakage that also upsets a
// second rule has to mend that itself. Expected indexes follow from the shipped data: 500 is
// appended to a case of 13 items and is reported at itemsCase[13], and recipe 78 is one past the
// last catalogue index, 77. A change to the shipped scene can therefore call for new numbers here.
const Breakage kBreakages[] = {
    {"CaseWithoutAmber",
     [](engine::World& w) { DockCrate(w).itemsCase.erase(DockCrate(w).itemsCase.begin()); },
     "CaseBttn.itemsCase: lists no Amber item"},
    {"IndexOutsideCatalogue", [](engine::World& w) { DockCrate(w).itemsCase.push_back(500); },
     "CaseBttn.itemsCase[13]: is 500"},
    {"NegativePrice", [](engine::World& w) { DockCrate(w).pricentCase = -5; },
     "CaseBttn.pricentCase: is negative"},
    {"UnreachableLock", [](engine::World& w) { DockCrate(w).lvlOpenCase = 40; },
     "CaseBttn.lvlOpenCase: is 40"},
    {"MissingSprite", [](engine::World& w) { Catalogue(w).item[3].items.name = "items/nothing"; },
     "Items.item[3].items: names the sprite \"items/nothing\""},
    {"NoRarity", [](engine::World& w) { Catalogue(w).item[3].color = ItemsParanetrs::ComponentType{9}; },
     "Items.item[3].color: is 9"},
    {"PayoutPast32Bits", [](engine::World& w) { Catalogue(w).item[60].itemsPricent = 30000000; },
     "Items.item[60].itemsPricent: is 30000000"},
    {"WheelWithAGap",
     [](engine::World& w) {
         // Two sectors change their collider's shape, and the span reported is about 19.8 short of
         // a full 360.
         for (std::size_t i : {1, 2})
             Wheel(w).child(i).GetComponent<Collider2D>()->shape = ColliderShape::Box;
     },
     "its sectors span 340.19"},
    {"GreenTooWide", [](engine::World& w) { Wheel(w).child(1).SetName("ColorGreen"); },
     "Colors/ColorGreen: : returns 369.6% of the stake"},
    // The bet page loses its green button too, which would otherwise name no sector.
    {"WheelWithoutGreen",
     [](engine::World& w) {
         // Goes through all the children, since a single green sector left over would keep the
         // rule from firing.
         for (std::size_t i = 0; i < Wheel(w).childCount(); ++i) {
             if (Wheel(w).child(i).name() == "ColorGreen") Wheel(w).child(i).SetName("ColorGold");
         }
         w.Destroy(*w.Find(kColors + "ColorGreen"));
         w.Frame();
     },
     "has no \"ColorGreen\" sector"},
    {"ColourWithoutSectors", [](engine::World& w) { w.Find(kColors + "ColorBlack")->SetName("ColorBlue"); },
     "Colors/ColorBlue: : names a colour that no sector of the wheel has"},
    {"CaseLabelMissing",
     [](engine::World& w) { w.Find("Canvas/Center/Cases/List/Case2/NameCase")->SetName("X"); },
     "has no child \"NameCase\""},
    // From 830 the next price is 1350, more than half as much again.
    {"ContractWindowWithoutItems",
     [](engine::World& w) {
         // An amount needs an item dearer than itself by at most half. 829 still finds the items
         // at 830. From 830 on the next price is 1350: 899 reaches only 1348.5, while 900 reaches
         // 1350 exactly, so the gap is 830 to 899.
         for (std::size_t i : {40, 41, 42}) Catalogue(w).item[i].itemsPricent = 830;
     },
     "the dearer side finds no catalogue item for the amounts 830 to 899", true},
    {"ContractMessageMissing",
     [](engine::World& w) { Rename(w, "Canvas/Center/MiniGamesContracts/Eror/Panel/TextEror3"); },
     "Contracts.erorContractPanel: has no child \"Panel/TextEror3\""},
    {"ItemTemplateWithoutMarker",
     [](engine::World& w) {
         w.Find("Canvas/Center/MiniGamesContracts/List/Content")
             ->GetComponent<LoadDrop>()
             ->bttnCrafting->Find("True")
             ->SetName("X");
     },
     "LoadDrop.bttnCrafting: has no child \"True\""},
    {"RecipeOutsideCatalogue", [](engine::World& w) { First<Craft>(w).itemsIdCrafting = 78; },
     "Craft.itemsIdCrafting: is 78; an item index from 0 to 77"},
    {"FourSlots", [](engine::World& w) { First<CraftSlots>(w).slots.pop_back(); },
     "CraftSlots.slots: has 4 entries"},
    {"OneResultMessage", [](engine::World& w) { CraftPage(w).messagesWinEnaOver.resize(1); },
     "SystemsCraft.messagesWinEnaOver: has 1 entry"},
    {"CraftResultLabelMissing",
     [](engine::World& w) {
         Rename(w, "Canvas/Center/MiniGamesCraft/PanelCraftingResult/Items/PricentText");
     },
     "has no child \"Items/PricentText\""},
    {"NoTips", [](engine::World& w) { First<LoadApp>(w).tips.clear(); }, "LoadApp.tips: holds no tip"},
    {"AchievementWithoutProgress",
     [](engine::World& w) { First<Achievements>(w).gameObject().Find("Progress")->SetName("X"); },
     "Achievements: has no child \"Progress\""},
    {"AchievementOnAString", [](engine::World& w) { First<Achievements>(w).achievementsTeg = "Name"; },
     "is \"Name\", which the game stores as no integer"},
    {"AchievementOnNothing", [](engine::World& w) { First<Achievements>(w).achievementsTeg = "CasesOpened"; },
     "is \"CasesOpened\", which the game never stores"},
    {"LowerCaseCode", [](engine::World& w) { PromoCodes(w)[0].kod = "lootline"; },
     "Promokod.promoCodes[0].kod: is \"lootline\", not upper case; \"LOOTLINE\""},
    {"CyrillicLowerCaseCode", [](engine::World& w) { PromoCodes(w)[2].kod = "лутлайн"; },
     "is \"лутлайн\", not upper case; \"ЛУТЛАЙН\""},
    {"CodeTwice", [](engine::World& w) { PromoCodes(w)[3].kod = PromoCodes(w)[1].kod; },
     "Promokod.promoCodes[3].kod: is \"CRATEDAY\" again"},
    {"CodeOnAStoredKey", [](engine::World& w) { PromoCodes(w)[1].kod = "LVL"; },
     "a key the game stores its own data under"},
    {"EmptyCode", [](engine::World& w) { PromoCodes(w)[1].kod.clear(); },
     "Promokod.promoCodes[1].kod: is empty"},
    {"NoticeWithoutLabel",
     [](engine::World& w) { w.Find("Canvas/Notice")->GetComponent<Notice>()->text = {}; },
     "Notice.text: names no label"},
    {"NoNotice", [](engine::World& w) { w.Find("Canvas/Notice")->SetName("Popup"); }, "Canvas/Notice"},
    {"ToastWithoutLabel", [](engine::World& w) { w.Find("Canvas/Toast")->GetComponent<Toast>()->text = {}; },
     "Toast.text: names no label"},
    {"NoToast", [](engine::World& w) { w.Find("Canvas/Toast")->SetName("Popup"); }, "Canvas/Toast"},
    {"ItemWithoutName",
     [](engine::World& w) { w.Find("ItemsList")->GetComponent<Items>()->item[7].nameEN.clear(); },
     "Items.item[7].nameEN: is empty"},
    {"SoundOutsideTheVolumes", [](engine::World& w) { First<SettingsGames>(w).soundAudioSource.pop_back(); },
     "AudioSource: is reached by neither volume"},
    {"AlbumWithoutGrid", [](engine::World& w) { First<CollectionAlbum>(w).grid = {}; },
     "CollectionAlbum.grid: names no object"},
    {"CaseWithoutCompleteMark",
     [](engine::World& w) { Rename(w, "Canvas/Center/Cases/List/Case3/Complete"); },
     "CompletedCases.list: has no child \"Complete\""},
};

// Has no state of its own; it ties the table's entries to the test below.
class CheckRule : public ::testing::TestWithParam<Breakage> {};

// The problems of the broken scene, errors or warnings, that the shipped one does not have.
std::vector<Problem> NewProblems(const std::vector<Problem>& broken, bool warnings) {
    // The shipped scene is loaded and checked on the first call only, and its text is kept for the
    // later ones.
    static const std::string shipped = [] {
        ToolScene scene(kShipped, 1);
        return Lines(CheckScene(scene, kSprites));
    }();
    std::vector<Problem> added;
    for (const Problem& p : broken) {
        // A known problem whose text has changed counts as new. Thus a price edit that shifts the
        // amounts of a contract warning yields a new warning, which the flag keeps out of the
        // entries that look for errors.
        if (p.warning == warnings && shipped.find(Lines({p})) == std::string::npos) added.push_back(p);
    }
    return added;
}

TEST_P(CheckRule, FiresOnItsBrokenData) {
    // Loaded anew for each entry, so no breakage sees what another one did.
    ToolScene scene(kShipped, 1);
    GetParam().breakIt(scene.world());
    const std::vector<Problem> problems = NewProblems(CheckScene(scene, kSprites), GetParam().warning);
    // Stops here when the count is wrong and prints the lines found, which shows whether the rule
    // kept silent or others fired with it.
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_NE(Lines(problems).find(GetParam().expected), std::string::npos) << Lines(problems);
}

// The last argument names each test after its entry, such as
// Breakages/CheckRule.FiresOnItsBrokenData/NegativePrice, so that one rule can be run alone.
INSTANTIATE_TEST_SUITE_P(Breakages, CheckRule, ::testing::ValuesIn(kBreakages),
                         [](const auto& breakage) { return std::string(breakage.param.name); });

}  // namespace
}  // namespace lootline::testing
