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

}  // namespace lootline
