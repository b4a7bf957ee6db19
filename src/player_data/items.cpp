#include "player_data/items.h"

#include <stdexcept>

#include "game_common/well_known.h"

namespace lootline {

std::string RarityName(ItemsParanetrs::ComponentType color) {
    for (const auto& [name, value] : EnumNames(color)) {
        if (value == color) return name;
    }
    return std::to_string(static_cast<std::int32_t>(color));
}

const ItemsParanetrs& Items::At(std::int32_t idItems) const {
    if (!Holds(idItems))
        throw std::out_of_range("item index " + std::to_string(idItems) + " is not in the catalogue of " +
                                std::to_string(item.size()) + " items");
    return item[static_cast<std::size_t>(idItems)];
}

void Items::BuildObject(std::int32_t x) { item.resize(item.size() + static_cast<std::size_t>(x)); }

Items& FindCatalogue(Platform& platform) { return OnItemsList<Items>(platform); }

}  // namespace lootline
