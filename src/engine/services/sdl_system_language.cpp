/*
 * Tries its sources in turn until one gives a non-empty code, then reduces that code to a language
 * kind. The environment and SDL only supply text; ClassifyLanguage alone decides, so finding no
 * code at all ends as Other.
 */
#include "engine/services/sdl_system_language.h"

#include <SDL.h>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace lootline::engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative char values, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The first preferred language SDL reports, or empty.
std::string SdlPreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // SDL ends its list with an entry whose language is null, so a null first entry means an empty
    // list.
    if (!locales || !locales.get()->language) return {};
    return locales.get()->language;
}

}  // namespace

SystemLanguageKind ClassifyLanguage(std::string_view code) {
    // Without a separator find_first_of gives npos, and substr keeps the whole code.
    const std::string_view language = code.substr(0, code.find_first_of("_-.@"));
    if (SameLetters(language, "ru")) return SystemLanguageKind::Russian;
    if (SameLetters(language, "uk")) return SystemLanguageKind::Ukrainian;
    if (SameLetters(language, "be")) return SystemLanguageKind::Belarusian;
    return SystemLanguageKind::Other;
}

std::string LocaleFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) return value;
    }
    return {};
}

SystemLanguageKind SdlSystemLanguage::Get() const {
    // LANG is left out here so that SDL gets its turn before it.
    std::string code = LocaleFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), nullptr);
    if (code.empty()) code = SdlPreferredLanguage();
    if (code.empty()) code = LocaleFromEnvironment(nullptr, nullptr, std::getenv("LANG"));
    return ClassifyLanguage(code);
}

}  // namespace lootline::engine
