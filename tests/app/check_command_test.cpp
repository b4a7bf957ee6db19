/*
 * Exercises the scene checker both through the program's `check` command, judged by exit code and
 * output, and in process, where the shipped scene is loaded, damaged in memory and handed to
 * CheckScene. The damage comes from a table that one parameterized test walks, a row per test.
 * Each row must produce exactly one problem, so the table also depends on the shipped scene having
 * none of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/commands/scene_checks.h"
#include "shell/notice.h"
#include "case_opening/case_bttn.h"
#include "platform/physics.h"
#include "player_data/items.h"
#include "support/run_game.h"

namespace lootline::testing {
namespace {

const std::filesystem::path kSprites = std::filesystem::path(LOOTLINE_SOURCE_DIR) / "assets/sprites";
const std::string kShipped = std::string(LOOTLINE_SOURCE_DIR) + "/assets/scenes/main.json";

// Joins each problem as `path: field: wrong; right`, so an expected text can run across several
// parts. A problem with an empty field reads `path: : wrong`, which is why some rows below hold `:
// : `.
std::string Lines(const std::vector<Problem>& problems) {
    std::string all;
    for (const Problem& p : problems) all += p.path + ": " + p.field + ": " + p.wrong + "; " + p.right + "\n";
    return all;
}

TEST(Check, TheShippedSceneIsSound) {
    const Finished run = RunGame("check");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("main.json: sound"), std::string::npos) << run.output;
}

TEST(Check, ASceneThatDoesNotLoadExitsWithTwo) {
    EXPECT_EQ(RunGame("check --scene /nonexistent.json").exitCode, 2);
}

// Each rule shown firing: the shipped scene with one thing broken after loading.
struct Breakage {
    // Also becomes the end of the generated test's name, so it must be unique and made of letters
    // and digits, as GoogleTest requires.
    const char* name;
    std::function<void(engine::World&)> breakIt;
    const char* expected;  // in the line of the one problem found
};

// These helpers dereference what Find and GetComponent return, so the paths and components must
// stay in the shipped scene.
CaseBttn& DockCrate(engine::World& w) { return *w.Find("Canvas/Center/Cases/List/Case1")->GetComponent<CaseBttn>(); }
Items& Catalogue(engine::World& w) { return *w.Find("ItemsList")->GetComponent<Items>(); }
engine::Node& Wheel(engine::World& w) { return *w.Find("Canvas/Center/MiniGamesRoulette/Roulette/Wheel"); }
const std::string kColours = "Canvas/Center/MiniGamesRoulette/Choice/Colors/";

// The expected texts carry figures from the shipped scene. The appended index 500 is reported at
// itemsCase[13], which holds only while that case lists 13 items, at 0 to 12. Likewise, erasing
// the first entry leaves no Amber item only while that entry is the case's single one. A change to
// the scene data may need new figures here.
const Breakage kBreakages[] = {
    {"CaseWithoutAmber", [](engine::World& w) { DockCrate(w).itemsCase.erase(DockCrate(w).itemsCase.begin()); },
     "CaseBttn.itemsCase: lists no Amber item"},
    {"IndexOutsideCatalogue", [](engine::World& w) { DockCrate(w).itemsCase.push_back(500); },
     "CaseBttn.itemsCase[13]: is 500"},
    {"NegativePrice", [](engine::World& w) { DockCrate(w).pricentCase = -5; }, "CaseBttn.pricentCase: is negative"},
    {"UnreachableLock", [](engine::World& w) { DockCrate(w).lvlOpenCase = 40; }, "CaseBttn.lvlOpenCase: is 40"},
    {"MissingSprite", [](engine::World& w) { Catalogue(w).item[3].items.name = "items/nothing"; },
     "Items.item[3].items: names the sprite \"items/nothing\""},
    {"NoRarity", [](engine::World& w) { Catalogue(w).item[3].color = ItemsParanetrs::ComponentType{9}; },
     "Items.item[3].color: is 9"},
    {"PayoutPast32Bits", [](engine::World& w) { Catalogue(w).item[60].itemsPricent = 30000000; },
     "Items.item[60].itemsPricent: is 30000000"},
    {"WheelWithAGap",
     [](engine::World& w) {
         // Only the collider shape changes; both children keep their names and places, so the row
         // tests the span and not a missing colour.
         for (std::size_t i : {1, 2}) Wheel(w).child(i).GetComponent<Collider2D>()->shape = ColliderShape::Box;
     },
     "its sectors span 340.19"},
    {"GreenTooWide", [](engine::World& w) { Wheel(w).child(1).SetName("ColorGreen"); },
     "Colors/ColorGreen: : returns 369.6% of the stake"},
    {"ColourWithoutSectors", [](engine::World& w) { w.Find(kColours + "ColorBlack")->SetName("ColorBlue"); },
     "Colors/ColorBlue: : names a colour that no sector of the wheel has"},
    {"CaseLabelMissing", [](engine::World& w) { w.Find("Canvas/Center/Cases/List/Case2/NameCase")->SetName("X"); },
     "has no child \"NameCase\""},
    {"NoticeWithoutLabel",
     [](engine::World& w) { w.Find("Canvas/Notice")->GetComponent<Notice>()->text = {}; },
     "Notice.text: names no label"},
    {"NoNotice", [](engine::World& w) { w.Find("Canvas/Notice")->SetName("Popup"); }, "Canvas/Notice"},
};

class CheckRule : public ::testing::TestWithParam<Breakage> {};

TEST_P(CheckRule, FiresOnItsBrokenData) {
    // A scene loaded anew for each row keeps one row's damage out of the next.
    ToolScene scene(kShipped, 1);
    GetParam().breakIt(scene.world());
    const std::vector<Problem> problems = CheckScene(scene, kSprites);
    // A breakage that sets off a second rule fails here too, and the message then lists every
    // problem found.
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_NE(Lines(problems).find(GetParam().expected), std::string::npos) << Lines(problems);
}

INSTANTIATE_TEST_SUITE_P(Breakages, CheckRule, ::testing::ValuesIn(kBreakages),
                         [](const auto& breakage) { return std::string(breakage.param.name); });

}  // namespace
}  // namespace lootline::testing
