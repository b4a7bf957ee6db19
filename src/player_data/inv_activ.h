#pragma once

#include "platform/scene.h"

namespace lootline {

// On the inventory panel: each opening builds the list anew from the inventory file.
class InvActiv : public Component {
public:
    void OnEnable() override;
};

}  // namespace lootline
