#pragma once

#include <string>
#include <string_view>

#include "game_common/follows_language.h"
#include "platform/scene.h"

namespace lootline {

// Stores the first language on the first run, from the system language; never changes a
// stored one.
void StoreFirstRunLanguage(Platform& platform);

// A static label that shows one of two designer texts, chosen each time it becomes active.
class Language : public Component, public FollowsLanguage {
public:
    static constexpr std::string_view kTypeName = "Language";
    template <class D>
    static void Describe(D& d) {
        d.Field("textRU", &Language::textRU).Field("textEN", &Language::textEN);
    }

    std::string textRU;
    std::string textEN;

    void OnEnable() override;
    void LanguageChanged() override { OnEnable(); }
};

}  // namespace lootline
