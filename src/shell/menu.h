#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// The menu panel. Each showing refreshes what may have changed while it was closed: the
// services notice, the avatar and the level.
class Menu : public Component {
public:
    static constexpr std::string_view kTypeName = "Menu";
    template <class D>
    static void Describe(D& d) {
        d.Field("noServeses", &Menu::noServeses).Operation("Close", &Menu::Close);
    }

    ObjectRef noServeses;

    void OnEnable() override;

    void Close();
};

}  // namespace lootline
