#pragma once

#include "platform/scene.h"

namespace lootline {

// The menu panel. Each showing refreshes what may have changed while it was closed: the
// services notice, the avatar and the level.
class Menu : public Component {
public:
    ObjectRef noServeses;

    void OnEnable() override;

    void Close();
};

}  // namespace lootline
