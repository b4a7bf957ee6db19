/*
 * Checks how the system's language is found and sorted into Russian, Ukrainian, Belarusian or
 * other. The pieces are tested first: classifying one locale code, choosing among the locale
 * variables, and taking the first preferred language. The last test sets the real environment and
 * checks the order in which DesktopSystemLanguage combines these sources.
 */
#include "engine/services/desktop_system_language.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "scoped_env.h"

namespace lootline::engine {
namespace {

using lootline::testing::ScopedEnv;
using Kind = SystemLanguageKind;

TEST(ClassifyLanguage, LooksOnlyAtTheLanguagePart) {
    struct Case {
        const char* code;
        Kind kind;
    };
    // Case, region, encoding and modifier make no difference, so "RU-ru" is Russian and "be@latin"
    // Belarusian. The language part must match as a whole: "rus" and "bel" merely begin like known
    // codes and count as other.
    for (const Case& c :
         {Case{"ru", Kind::Russian}, Case{"ru_RU.UTF-8", Kind::Russian}, Case{"RU-ru", Kind::Russian},
          Case{"uk_UA", Kind::Ukrainian}, Case{"uk", Kind::Ukrainian}, Case{"be_BY", Kind::Belarusian},
          Case{"be@latin", Kind::Belarusian}, Case{"en_US.UTF-8", Kind::Other}, Case{"de", Kind::Other},
          Case{"rus", Kind::Other}, Case{"bel", Kind::Other}, Case{"C", Kind::Other},
          Case{"", Kind::Other}}) {
        EXPECT_EQ(ClassifyLanguage(c.code), c.kind) << c.code;
    }
}

TEST(LocaleFromEnvironment, TakesLcAllThenLcMessagesThenLangSkippingEmptyOnes) {
    EXPECT_EQ(LocaleFromEnvironment("uk_UA", "ru_RU", "en_US"), "uk_UA");
    EXPECT_EQ(LocaleFromEnvironment("", "be_BY", "en_US"), "be_BY");
    // Null and empty are passed over alike, so the choice falls through to the third argument.
    // When nothing is left the result is an empty string.
    EXPECT_EQ(LocaleFromEnvironment(nullptr, "", "ru_RU.UTF-8"), "ru_RU.UTF-8");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr, ""), "");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr, nullptr), "");
}

// The game reads the preferred locales itself rather than load SDL for them; it must read
// what SDL would report, odd values included.
TEST(FirstPreferredLanguage, IsTheLanguageThatSdlReportsFirst) {
    struct Case {
        const char* hint;
        const char* lang;
        const char* language;
    };
    // No expected values are written here, because SDL's own answer in the loop is the expected
    // one. The odd entries cover empty list items, stray spaces, commas inside LANG and a blank
    // hint.
    for (const Case& c : {Case{nullptr, "ru_RU.UTF-8", nullptr}, Case{nullptr, "C.UTF-8", "uk:ru"},
                          Case{nullptr, "C", nullptr}, Case{nullptr, "", "be_BY@latin:ru"},
                          Case{nullptr, nullptr, "::en_GB.UTF-8"}, Case{nullptr, "de_DE@euro", "ru"},
                          Case{nullptr, " ru_RU", nullptr}, Case{nullptr, "ru,en", nullptr},
                          Case{nullptr, "_x", nullptr}, Case{nullptr, "C:C.UTF-8", ""},
                          Case{nullptr, nullptr, nullptr}, Case{"uk_UA,ru", "en_US.UTF-8", "ru"},
                          Case{"", "ru_RU.UTF-8", nullptr}, Case{"  ", "ru_RU.UTF-8", nullptr},
                          Case{"ru_RU.UTF-8", nullptr, nullptr}, Case{" be ,ru", nullptr, nullptr}}) {
        // SDL also takes a hint from an environment variable of the same name, so SDL sees the
        // value that FirstPreferredLanguage gets as its first argument.
        ScopedEnv hint("SDL_PREFERRED_LOCALES", c.hint);
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv language("LANGUAGE", c.language);
        // SDL returns the whole list as one block, so a single SDL_free releases the entries and
        // their strings.
        const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
        // The list ends with an entry whose language is null. A null list and a list with no
        // entries both become the empty string.
        const std::string sdl = locales && locales->language ? locales->language : "";
        EXPECT_EQ(FirstPreferredLanguage(c.hint, c.lang, c.language), sdl)
            << (c.hint ? c.hint : "-") << " " << (c.lang ? c.lang : "-") << " "
            << (c.language ? c.language : "-");
    }
}

TEST(DesktopSystemLanguage, AnExplicitLcAllOrLcMessagesWinsThenTheFirstPreferredThenLang) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        Kind kind;
    };
    // An explicit "C" in LC_ALL is an answer and ends the search: the third case gives other
    // although LC_MESSAGES and LANG are Russian. An empty LC_ALL is no answer, so the fifth case
    // goes on to LC_MESSAGES and gives Russian.
    for (const Case& c : {Case{"ru_RU.UTF-8", nullptr, "en_US.UTF-8", nullptr, Kind::Russian},
                          Case{"be_BY.UTF-8", nullptr, "en_US.UTF-8", "ru", Kind::Belarusian},
                          Case{"C", "ru_RU.UTF-8", "ru_RU.UTF-8", nullptr, Kind::Other},
                          Case{nullptr, "uk_UA.UTF-8", "en_US.UTF-8", nullptr, Kind::Ukrainian},
                          Case{"", "ru_RU.UTF-8", "en_US.UTF-8", nullptr, Kind::Russian},
                          Case{nullptr, nullptr, "uk_UA.UTF-8", nullptr, Kind::Ukrainian},
                          Case{nullptr, nullptr, "en_US.UTF-8", "ru", Kind::Other},  // LANG comes first
                          Case{nullptr, nullptr, "C.UTF-8", "ru", Kind::Russian},    // and "C" is skipped
                          Case{nullptr, nullptr, nullptr, nullptr, Kind::Other}}) {
        // These stay set until the end of the loop body, so the variables of whoever runs the
        // tests cannot decide a case.
        ScopedEnv lcAll("LC_ALL", c.lcAll);
        ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv language("LANGUAGE", c.language);
        EXPECT_EQ(DesktopSystemLanguage().Get(), c.kind)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
    }
}

}  // namespace
}  // namespace lootline::engine
