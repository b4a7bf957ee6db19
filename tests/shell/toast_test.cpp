/*
 * Drives the toast of a small fixture scene through the board that lines are posted to, and reads
 * back the label's text, its alpha and whether it shows. Lines go in through ToastBoard, time
 * passes only when a test runs frames, and the checks look at the scene's own widgets.
 */
#include "shell/toast.h"

#include <gtest/gtest.h>
#include <string>

#include "../support/test_game.h"
#include "game_common/follows_language.h"
#include "game_common/toast_board.h"
#include "platform/preferences.h"
#include "platform/widgets.h"

namespace lootline::testing {
namespace {

class ToastGame {
public:
    ToastGame() {
        game.Start(std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/shell/toast.json");
        game.Awaken();
        game.Frames(1);
    }
    // Both wordings are posted, so the lines on show can be rewritten when the language changes.
    void Post(const std::string& line) { ToastBoard::Post(game.platform(), "ру " + line, line); }
    bool Shown() { return game.world->Find("Canvas/Toast")->activeInHierarchy(); }
    const Text& Label() { return *game.world->Find("Canvas/Toast/Text")->GetComponent<Text>(); }
    float BackdropAlpha() { return game.world->Find("Canvas/Toast")->GetComponent<Image>()->color.a; }

    TestGame game;
};

TEST(Toast, KeepsTheNewestThreeLinesAndMovesARepeatedOneToTheEnd) {
    ToastGame toast;
    for (const char* line : {"one", "two", "three", "four"}) toast.Post(line);
    EXPECT_EQ(toast.Label().text, "two\nthree\nfour");
    toast.Post("two");
    EXPECT_EQ(toast.Label().text, "three\nfour\ntwo");
}

TEST(Toast, FadesAfterItsMomentAndHidesEmptyAndANewLineStartsAfresh) {
    ToastGame toast;
    toast.Post("Kept");
    toast.game.Frames(60);
    // Sixty frames are a second here, and the lines are still opaque after it.
    EXPECT_FLOAT_EQ(toast.Label().color.a, 1);
    toast.game.Frames(15);  // a quarter of a second into the fade
    EXPECT_NEAR(toast.Label().color.a, 0.5f, 0.05f);
    // The backdrop fades in step with the text but from 0.8, so half way it stands at 0.4.
    EXPECT_NEAR(toast.BackdropAlpha(), 0.4f, 0.05f);
    // 60 + 15 + 16 = 91 frames, just past the second and a half at which the fade ends.
    toast.game.Frames(16);
    EXPECT_FALSE(toast.Shown());

    toast.Post("+12000 p");
    EXPECT_TRUE(toast.Shown());
    EXPECT_EQ(toast.Label().text, "+12000 p");
    EXPECT_FLOAT_EQ(toast.Label().color.a, 1);
    EXPECT_FLOAT_EQ(toast.BackdropAlpha(), 0.8f);
}

TEST(Toast, ALanguageSwitchRewritesTheLinesShown) {
    ToastGame toast;
    toast.Post("Kept");
    toast.Post("+9 p");
    toast.game.platform().prefs.SetString("Language", "RU");
    // Storing the preference is one step and telling the scene another; the label is checked after
    // both.
    TellLanguageChanged(toast.game.platform().scene);
    EXPECT_EQ(toast.Label().text, "ру Kept\nру +9 p");
}

}  // namespace
}  // namespace lootline::testing
