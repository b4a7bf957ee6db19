#pragma once

#include <cstdint>

#include "platform/scene.h"
#include "player_data/items.h"

namespace lootline {

// The designer's aid for lengthening the catalogue while filling it.
class HelperItems : public Component {
public:
    ComponentRef<Items> itemsScript;
    std::int32_t size = 1;

    void IncreaseArray();
};

}  // namespace lootline
