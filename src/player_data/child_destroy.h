#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// On a list panel whose list lives in its child "Content": each closing empties the list, so
// that the next opening rebuilds it without duplicates, and closes any sale window left open
// under the panel as a child "ToSellDrop".
class ChildDestroy : public Component {
public:
    static constexpr std::string_view kTypeName = "ChildDestroy";

    void OnDisable() override;
};

}  // namespace lootline
