#include "engine/services/desktop_system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace lootline::engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// SDL's list of the user's locales on Unix: the entries of LANG and then of LANGUAGE, colon
// separated, each without its codeset and modifier, "C" and empty ones left out, joined by
// commas.
std::string UnixLocaleList(const char* lang, const char* language) {
    std::string entries = lang ? lang : "";
    if (language) entries += (entries.empty() ? "" : ":") + std::string(language);
    std::string list;
    std::size_t start = 0;
    while (start <= entries.size()) {
        const std::size_t end = std::min(entries.find(':', start), entries.size());
        std::string_view entry(entries.data() + start, end - start);
        entry = entry.substr(0, entry.find('.'));
        entry = entry.substr(0, entry.find('@'));
        if (!entry.empty() && entry != "C") {
            if (!list.empty()) list += ',';
            list += entry;
        }
        start = end + 1;
    }
    return list;
}

}  // namespace

SystemLanguageKind ClassifyLanguage(std::string_view code) {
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

std::string FirstPreferredLanguage(const char* hint, const char* lang, const char* language) {
    const std::string list = hint ? std::string(hint) : UnixLocaleList(lang, language);
    std::size_t at = list.find_first_not_of(' ');
    if (at == std::string::npos) return {};
    // The first character belongs to the language whatever it is; then up to a country, a
    // blank or the next locale.
    const std::size_t end = list.find_first_of("_ ,", at + 1);
    return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

SystemLanguageKind DesktopSystemLanguage::Get() const {
    std::string code = LocaleFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), nullptr);
    if (code.empty())
        code = FirstPreferredLanguage(std::getenv("SDL_PREFERRED_LOCALES"), std::getenv("LANG"),
                                      std::getenv("LANGUAGE"));
    if (code.empty()) code = LocaleFromEnvironment(nullptr, nullptr, std::getenv("LANG"));
    return ClassifyLanguage(code);
}

}  // namespace lootline::engine
