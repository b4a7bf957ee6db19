#include "player_data/items.h"

#include <stdexcept>

#include "player_data/scene_lookup.h"

namespace lootline {

std::string RarityName(ItemsParanetrs::ComponentType color) {
    using enum ItemsParanetrs::ComponentType;
    switch (color) {
        case Blue:
            return "Blue";
        case VioletBlue:
            return "VioletBlue";
        case Purple:
            return "Purple";
        case Red:
            return "Red";
        case Amber:
            return "Amber";
    }
    return std::to_string(static_cast<std::int32_t>(color));
}

const ItemsParanetrs& Items::At(std::int32_t idItems) const {
    if (idItems < 0) throw std::out_of_range("item index " + std::to_string(idItems) + " is negative");
    return item.at(static_cast<std::size_t>(idItems));
}

void Items::BuildObject(std::int32_t x) { item.resize(item.size() + static_cast<std::size_t>(x)); }

Items& FindCatalogue(Platform& platform) { return WellKnown<Items>(platform, "ItemsList"); }

}  // namespace lootline
