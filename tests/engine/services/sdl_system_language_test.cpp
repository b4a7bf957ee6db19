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
    for (const Case& c :
         {Case{"ru", Kind::Russian}, Case{"ru_RU.UTF-8", Kind::Russian}, Case{"RU-ru", Kind::Russian},
          Case{"uk_UA", Kind::Ukrainian}, Case{"uk", Kind::Ukrainian}, Case{"be_BY", Kind::Belarusian},
          Case{"be@latin", Kind::Belarusian}, Case{"en_US.UTF-8", Kind::Other}, Case{"de", Kind::Other},
          Case{"rus", Kind::Other}, Case{"bel", Kind::Other}, Case{"C", Kind::Other},
          Case{"", Kind::Other}}) {
        EXPECT_EQ(ClassifyLanguage(c.code), c.kind) << c.code;
    }
}

TEST(LocaleFromEnvironment, TakesLcAllBeforeLangSkippingEmptyOnes) {
    EXPECT_EQ(LocaleFromEnvironment("uk_UA", "en_US"), "uk_UA");
    EXPECT_EQ(LocaleFromEnvironment("", "be_BY"), "be_BY");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, "ru_RU.UTF-8"), "ru_RU.UTF-8");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, ""), "");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr), "");
}

TEST(SdlSystemLanguage, AsksSdlFirstAndTheEnvironmentWhenSdlKnowsNone) {
    struct Case {
        const char* lang;
        const char* language;
        const char* lcAll;
        Kind kind;
    };
    for (const Case& c : {Case{"uk_UA.UTF-8", nullptr, nullptr, Kind::Ukrainian},
                          Case{"en_US.UTF-8", "ru", "be_BY.UTF-8", Kind::Other},  // SDL reads LANG first
                          Case{"C.UTF-8", nullptr, "be_BY.UTF-8", Kind::Belarusian},
                          Case{nullptr, nullptr, "ru_RU.UTF-8", Kind::Russian},
                          Case{nullptr, nullptr, nullptr, Kind::Other}}) {
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv lcAll("LC_ALL", c.lcAll);
        EXPECT_EQ(SdlSystemLanguage().Get(), c.kind)
            << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-") << " "
            << (c.lcAll ? c.lcAll : "-");
    }
}

}  // namespace
}  // namespace lootline::engine
