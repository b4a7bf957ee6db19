#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// A recipe button of the crafting page: it shows its target's picture and price, and a tap
// makes that item the target.
class Craft : public Component {
public:
    static constexpr std::string_view kTypeName = "Craft";
    template <class D>
    static void Describe(D& d) {
        d.Field("itemsIdCrafting", &Craft::itemsIdCrafting)
            .Field("itemsCraftingImage", &Craft::itemsCraftingImage)
            .Field("itemsCraftingText", &Craft::itemsCraftingText)
            .Field("panelCrafting", &Craft::panelCrafting)
            .Operation("Gocrafting", &Craft::Gocrafting);
    }

    std::int32_t itemsIdCrafting = 0;
    ComponentRef<Image> itemsCraftingImage;
    ComponentRef<Text> itemsCraftingText;
    // Its "Items/ItemsImage" shows the chosen target.
    ObjectRef panelCrafting;

    void OnEnable() override;

    // The chance is left as it is: it follows the new target at the next change of the slots.
    void Gocrafting();
};

}  // namespace lootline
