#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// On the inventory panel: each opening builds the list anew from the inventory file.
class InvActiv : public Component {
public:
    static constexpr std::string_view kTypeName = "InvActiv";

    void OnEnable() override;
};

}  // namespace lootline
