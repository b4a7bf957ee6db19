/*
 * Picks between Russian and English by asking the store on each call, so no language is remembered
 * here.
 */
#include "game_common/language_rule.h"

#include "platform/preferences.h"

namespace lootline {

bool IsRussian(PreferenceStore& prefs) { return prefs.GetString("Language") == "RU"; }

std::string ByLanguage(PreferenceStore& prefs, std::string_view russian, std::string_view english) {
    return std::string(IsRussian(prefs) ? russian : english);
}

}  // namespace lootline
