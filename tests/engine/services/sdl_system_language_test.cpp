/*
 * Checks how the player's language is found, in three steps. A language code is sorted into a
 * kind, a locale is picked from three environment values passed as arguments, and finally the
 * whole lookup runs against the real environment with SDL's answer in between. The last test sets
 * the variables through ScopedEnv, which puts the old values back at the end of each row.
 */
#include "engine/services/sdl_system_language.h"

#include <gtest/gtest.h>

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
    // The part before the first separator is compared whole and without regard to case:
    // ru_RU.UTF-8 and RU-ru both give ru. Three-letter codes such as rus and bel therefore do not
    // match, although they begin with a known code.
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
    // A null pointer stands for a variable that is not set and is passed over just like an empty
    // one; if nothing is left the result is an empty string.
    EXPECT_EQ(LocaleFromEnvironment("uk_UA", "ru_RU", "en_US"), "uk_UA");
    EXPECT_EQ(LocaleFromEnvironment("", "be_BY", "en_US"), "be_BY");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, "", "ru_RU.UTF-8"), "ru_RU.UTF-8");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr, ""), "");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr, nullptr), "");
}

TEST(SdlSystemLanguage, AnExplicitLcAllOrLcMessagesWinsThenSdlThenLang) {
    // Null in a row means that the variable is unset, which differs from an empty string.
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        Kind kind;
    };
    // An LC_ALL of C still counts as explicit, so the third row gives Other although both
    // variables after it are Russian. An empty LC_ALL does not count, and LC_MESSAGES decides in
    // the fifth row.
    for (const Case& c : {Case{"ru_RU.UTF-8", nullptr, "en_US.UTF-8", nullptr, Kind::Russian},
                          Case{"be_BY.UTF-8", nullptr, "en_US.UTF-8", "ru", Kind::Belarusian},
                          Case{"C", "ru_RU.UTF-8", "ru_RU.UTF-8", nullptr, Kind::Other},
                          Case{nullptr, "uk_UA.UTF-8", "en_US.UTF-8", nullptr, Kind::Ukrainian},
                          Case{"", "ru_RU.UTF-8", "en_US.UTF-8", nullptr, Kind::Russian},
                          Case{nullptr, nullptr, "uk_UA.UTF-8", nullptr, Kind::Ukrainian},
                          Case{nullptr, nullptr, "en_US.UTF-8", "ru", Kind::Other},  // SDL reads LANG first
                          Case{nullptr, nullptr, "C.UTF-8", "ru", Kind::Russian},    // and skips "C"
                          Case{nullptr, nullptr, nullptr, nullptr, Kind::Other}}) {
        // All four variables are set or cleared for each row, so the settings of the machine that
        // runs the test cannot leak in.
        ScopedEnv lcAll("LC_ALL", c.lcAll);
        ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv language("LANGUAGE", c.language);
        // The object is made anew for each row, after the environment is in place. The message
        // swaps null for a dash, since streaming a null character pointer is undefined.
        EXPECT_EQ(SdlSystemLanguage().Get(), c.kind)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
    }
}

}  // namespace
}  // namespace lootline::engine
