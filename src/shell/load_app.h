#pragma once

#include <string_view>
#include "platform/scene.h"

namespace lootline {

// The loading screen.
class LoadApp : public Component {
public:
    static constexpr std::string_view kTypeName = "LoadApp";

    void Awake() override;
};

}  // namespace lootline
