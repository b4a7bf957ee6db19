#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene.h"

namespace lootline {

// On every item button: which owned copy it stands for and which catalogue item it shows.
class Drop : public Component {
public:
    static constexpr std::string_view kTypeName = "Drop";
    template <class D>
    static void Describe(D& d) {
        d.Field("idSaveItems", &Drop::idSaveItems)
            .Field("idItems", &Drop::idItems)
            .Operation("Sell", &Drop::Sell)
            .Operation("Contracts", &Drop::Contracts)
            .Operation("Craft", &Drop::Craft)
            .Operation("Rate", &Drop::Rate);
    }

    std::int32_t idSaveItems = 0;
    std::int32_t idItems = 0;

    // An inventory button's tap: the click, then the sale window for this item.
    void Sell();
    // A contract list button's tap: marks or unmarks the item and updates the contract amount.
    void Contracts();
    // A crafting list button's tap: puts the item into a slot, or takes it out again.
    void Craft();
    // A roulette list button's tap: the click, then `drop` (the button itself, as the scene
    // binds it) becomes the bet's item.
    void Rate(Object* drop);
};

}  // namespace lootline
