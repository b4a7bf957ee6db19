#pragma once

#include "platform/scene.h"

namespace lootline {

// The loading screen.
class LoadApp : public Component {
public:
    void Awake() override;
};

}  // namespace lootline
