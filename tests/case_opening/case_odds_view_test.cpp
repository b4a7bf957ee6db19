/*
 * Checks the odds that the shipped Case1 panel shows once the case is tapped and before it is
 * opened. For each language it stores the choice, starts the shipped scene, taps the case and
 * compares the summary and two of the thirteen pictures with exact texts, so wording, rounding and
 * decimal sign all count.
 */
#include <gtest/gtest.h>
#include <string>

#include "platform/preferences.h"
#include "platform/widgets.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kMainScene = kShippedScene;
const std::string kPanel = "Canvas/Center/PanelOpenCase";

struct Shown {
    const char* language;
    const char* summary;
    const char* amberPicture;
    // The eight Blue items share their rarity's 55.1% equally, and 55.1 / 8 = 6.8875 is shown as
    // 6.9%.
    const char* firstBluePicture;
};

// The Dock Crate lists its Amber item first and eight Blue items from the sixth on.
const Shown kShown[] = {
    {"EN", "Returns 86% of its price on average · Legendary: 2.9%", "2.9%", "6.9%"},
    {"RU", "В среднем возвращает 86% цены · Легендарный: 2,9%", "2,9%", "6,9%"},
};

TEST(CaseOddsView, ThePanelShowsTheReturnAndEveryPlacesChanceBeforeThePlayerPays) {
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.language);
        TestGame game;
        // Stored before Start, so the scene finds the language already chosen.
        game.services.prefs->SetString("Language", shown.language);
        game.Start(kMainScene);
        game.Awaken();
        game.Frames(1);
        game.world->Press(*game.world->Find("Canvas/Center/Cases/List/Case1")->GetComponent<Button>());
        game.Frames(1);
        EXPECT_EQ(game.world->Find(kPanel + "/OddsSummary")->GetComponent<Text>()->text, shown.summary);
        Object& pictures = *game.world->Find(kPanel + "/ContentCase/Viewport/Content");
        ASSERT_EQ(pictures.childCount(), 13u);
        EXPECT_EQ(pictures.child(0).Find("Chance")->GetComponent<Text>()->text, shown.amberPicture);
        EXPECT_EQ(pictures.child(5).Find("Chance")->GetComponent<Text>()->text, shown.firstBluePicture);
    }
}

}  // namespace
}  // namespace lootline::testing
