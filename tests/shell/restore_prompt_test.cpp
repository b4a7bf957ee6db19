// The offer of a kept inventory version says how many items the copy holds and when it was
// written, in the player's language.

#include "shell/restore_prompt.h"

#include <ctime>
#include <gtest/gtest.h>
#include <string>

#include "engine/world.h"
#include "platform/widgets.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// The local time of the moment, as a player's clock shows it.
std::string Local(std::int64_t seconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    char text[32];
    std::strftime(text, sizeof text, format, std::localtime(&t));
    return text;
}

TEST(RestorePromptText, NamesTheCopysItemsAndDateInEitherLanguage) {
    constexpr std::int64_t kWritten = 1767225600;
    struct Case {
        const char* language;
        std::string expected;
    };
    for (const Case& c : {Case{"EN", "(3 items, of " + Local(kWritten, "%Y-%m-%d %H:%M") + ")"},
                          Case{"RU", "(3 предмета, от " + Local(kWritten, "%d.%m.%Y %H:%M") + ")"}}) {
        TestGame game;
        game.services.prefs->SetString("Language", c.language);
        game.Start(kShippedScene);
        game.Awaken();
        Object& prompt = *game.world->Find("Canvas/RestorePrompt");
        RestorePrompt& offer = *prompt.GetComponent<RestorePrompt>();
        offer.Show({"Date.xml.1", 3, kWritten});
        EXPECT_NE(offer.text->text.find(c.expected), std::string::npos) << offer.text->text;
        EXPECT_TRUE(prompt.activeSelf());
        // Where the system gives no date, the count stands alone.
        offer.Show({"Date.xml.1", 3, std::nullopt});
        EXPECT_NE(offer.text->text.find(c.language == std::string("EN") ? "(3 items)" : "(3 предмета)"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace lootline::testing
