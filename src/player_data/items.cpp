/*
 * Turns catalogue entries into the words shown for them and guards access to the catalogue by
 * index. Item names come from the entry itself, with its picture as the fallback; rarity words
 * come from two separate tables, the enumerator names for RarityName and the player's titles for
 * RarityTitle. Inventories hold plain indexes, so At checks the one it is given through Holds
 * before it reads the vector.
 */
#include "player_data/items.h"

#include <stdexcept>

#include "game_common/well_known.h"

namespace lootline {

std::string RarityName(ItemsParanetrs::ComponentType color) {
    // The argument only selects the overload by its type; its value is not used there.
    for (const auto& [name, value] : EnumNames(color)) {
        if (value == color) return name;
    }
    return std::to_string(static_cast<std::int32_t>(color));
}

std::string ItemName(const ItemsParanetrs& entry, bool russian) {
    const std::string& name = russian ? entry.nameRU : entry.nameEN;
    if (!name.empty()) return name;
    const std::string& picture = entry.items.name.str();
    // "art/mug" gives "mug"; without a slash rfind returns npos, and adding 1 wraps to 0, so the
    // whole name is kept.
    return picture.substr(picture.rfind('/') + 1);
}

std::string RarityTitle(ItemsParanetrs::ComponentType color, bool russian) {
    using enum ItemsParanetrs::ComponentType;
    struct Title {
        ItemsParanetrs::ComponentType color;
        std::string_view russian, english;
    };
    static constexpr Title kTitles[] = {{Blue, "Обычный", "Common"},
                                        {VioletBlue, "Необычный", "Uncommon"},
                                        {Purple, "Редкий", "Rare"},
                                        {Red, "Эпический", "Epic"},
                                        {Amber, "Легендарный", "Legendary"}};
    for (const Title& title : kTitles) {
        if (title.color == color) return std::string(russian ? title.russian : title.english);
    }
    return {};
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
