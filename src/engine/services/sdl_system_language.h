#pragma once

#include <string>
#include <string_view>

#include "platform/system_language.h"

namespace lootline::engine {

// The kind of a language or locale code by its language part, case ignored: "ru",
// "ru_RU.UTF-8" and "RU-ru" are all Russian; "uk" Ukrainian; "be" Belarusian.
SystemLanguageKind ClassifyLanguage(std::string_view code);

// The locale the environment names, LC_ALL before LANG, skipping unset or empty ones;
// empty when neither names one. Takes the variables' values (null when unset).
std::string LocaleFromEnvironment(const char* lcAll, const char* lang);

// The language SDL reports first among the user's preferred locales; when SDL reports
// none (it reads only LANG and LANGUAGE, and skips "C"), the locale of the environment.
class SdlSystemLanguage : public SystemLanguage {
public:
    SystemLanguageKind Get() const override;
};

}  // namespace lootline::engine
