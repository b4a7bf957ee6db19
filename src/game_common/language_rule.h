#pragma once

#include <string>
#include <string_view>

namespace lootline {

class PreferenceStore;

// The language rule: a text is Russian when the stored "Language" equals "RU", exactly;
// anything else, an absent key included, is English.
bool IsRussian(PreferenceStore& prefs);

// The language rule applied to a pair of texts.
std::string ByLanguage(PreferenceStore& prefs, std::string_view russian, std::string_view english);

// A settings switch's word for its state: "on" and "off", "вкл" and "выкл" for a Russian player.
std::string SwitchWord(PreferenceStore& prefs, bool on);

}  // namespace lootline
