#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// The bar over the inventory list: a tap on the order, the rarity or the case moves it on to
// the next choice, which is kept for the next start, and the list is built again as chosen.
// The labels "Sort/Label", "Rarity/Label" and "Case/Label" are its children.
class InventoryFilter : public Component {
public:
    static constexpr std::string_view kTypeName = "InventoryFilter";
    template <class D>
    static void Describe(D& d) {
        d.Field("cases", &InventoryFilter::cases)
            .Field("list", &InventoryFilter::list)
            .Operation("NextSort", &InventoryFilter::NextSort)
            .Operation("NextRarity", &InventoryFilter::NextRarity)
            .Operation("NextCase", &InventoryFilter::NextCase);
    }

    // The case list, whose buttons name the cases to filter by.
    ObjectRef cases;
    // The inventory's list container, built again after each choice.
    ObjectRef list;

    void OnEnable() override;

    void NextSort();
    void NextRarity();
    void NextCase();

private:
    void ShowLabels();
    void Rebuild();
};

}  // namespace lootline
