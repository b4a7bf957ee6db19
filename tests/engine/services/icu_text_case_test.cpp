/*
 * Checks that upper-casing follows the rules of the given locale.
 */
#include "engine/services/icu_text_case.h"

#include <gtest/gtest.h>
#include <string>

namespace lootline::engine {
namespace {

TEST(IcuTextCase, UpperCasesByTheRulesOfTheLocale) {
    struct Case {
        const char* locale;
        const char* text;
        const char* upper;
    };
    // The same "promo-i" gains a dotted capital in Turkish but a plain one in English, and
    // "straße" grows by a letter, so the result's length may differ.
    for (const Case& c :
         {Case{"ru", "промокод", "ПРОМОКОД"}, Case{"ru", "Бонус2024", "БОНУС2024"},
          Case{"tr", "promo-i", "PROMO-İ"}, Case{"en", "promo-i", "PROMO-I"}, Case{"de", "straße", "STRASSE"},
          Case{"en", "", ""}, Case{"", "free coins", "FREE COINS"}}) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.text);
        EXPECT_EQ(IcuTextCase(c.locale).ToUpper(c.text), c.upper);
    }
}

}  // namespace
}  // namespace lootline::engine
