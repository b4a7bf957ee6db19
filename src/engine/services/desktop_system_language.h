#pragma once

#include <string>
#include <string_view>

#include "platform/system_language.h"

namespace lootline::engine {

// The kind of a language or locale code by its language part, case ignored: "ru",
// "ru_RU.UTF-8" and "RU-ru" are all Russian; "uk" Ukrainian; "be" Belarusian.
SystemLanguageKind ClassifyLanguage(std::string_view code);

// The locale the environment names in POSIX order, LC_ALL, then LC_MESSAGES, then LANG,
// skipping unset or empty ones; empty when none names one. Takes the variables' values (null
// when unset).
std::string LocaleFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

// The language of the first of the user's preferred locales in the order SDL reports them on
// Unix, so that the game need not load SDL to learn it: SDL_PREFERRED_LOCALES when set (a
// comma-separated list), else the entries of LANG and then of the colon-separated LANGUAGE,
// each without its codeset and modifier, skipping "C". Empty when there is none. Takes the
// variables' values (null when unset).
std::string FirstPreferredLanguage(const char* hint, const char* lang, const char* language);

// The device's language. LC_ALL or LC_MESSAGES, when set, is the player's explicit choice and
// wins; otherwise the first preferred language (FirstPreferredLanguage); when there is none,
// LANG.
class DesktopSystemLanguage : public SystemLanguage {
public:
    SystemLanguageKind Get() const override;
};

}  // namespace lootline::engine
