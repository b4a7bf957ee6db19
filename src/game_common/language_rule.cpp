/*
 * Reads the stored language afresh on every call and keeps no copy, so a text asked for after a
 * switch already follows the new choice.
 */
#include "game_common/language_rule.h"

#include "platform/preferences.h"

namespace lootline {

bool IsRussian(PreferenceStore& prefs) { return prefs.GetString("Language") == "RU"; }

std::string ByLanguage(PreferenceStore& prefs, std::string_view russian, std::string_view english) {
    return std::string(IsRussian(prefs) ? russian : english);
}

std::string SwitchWord(PreferenceStore& prefs, bool on) {
    return on ? ByLanguage(prefs, "вкл", "on") : ByLanguage(prefs, "выкл", "off");
}

}  // namespace lootline
