#pragma once

#include <string>

#include "platform/scene.h"

namespace lootline {

class PreferenceStore;

// The language rule: a text is Russian when the stored "Language" equals "RU", exactly;
// anything else, an absent key included, is English.
bool IsRussian(PreferenceStore& prefs);

// The language rule applied to a pair of texts.
const std::string& ByLanguage(PreferenceStore& prefs, const std::string& russian, const std::string& english);

// Stores the first language on the first run, from the system language; never changes a
// stored one.
void StoreFirstRunLanguage(Platform& platform);

// A static label that shows one of two designer texts, chosen each time it becomes active.
class Language : public Component {
public:
    std::string textRU;
    std::string textEN;

    void OnEnable() override;
};

}  // namespace lootline
