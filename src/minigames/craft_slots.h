#pragma once

#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// The slot frames of the crafting panel: image i shows the picture of the item in slot i of
// the crafting page, or nothing while the slot is empty. It only reads the slots.
class CraftSlots : public Component {
public:
    static constexpr std::string_view kTypeName = "CraftSlots";
    template <class D>
    static void Describe(D& d) {
        d.Field("slots", &CraftSlots::slots);
    }

    std::vector<ComponentRef<Image>> slots;

    // Every frame, since a slot empties also when its button is destroyed.
    void Update() override;
};

}  // namespace lootline
