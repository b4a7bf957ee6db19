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

// The device's language. LC_ALL or LC_MESSAGES, when set, is the player's explicit choice and
// wins; otherwise the first of the user's preferred locales that SDL reports (on Unix SDL
// reads LANG, then LANGUAGE, and skips "C"; elsewhere it asks the system); when SDL reports
// none, LANG.
class SdlSystemLanguage : public SystemLanguage {
public:
    SystemLanguageKind Get() const override;
};

}  // namespace lootline::engine
