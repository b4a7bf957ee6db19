#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/types.h"

namespace lootline {

// One catalogue entry.
struct ItemsParanetrs {
    static constexpr std::string_view kTypeName = "ItemsParanetrs";
    template <class D>
    static void Describe(D& d) {
        d.Field("items", &ItemsParanetrs::items)
            .Field("itemsPricent", &ItemsParanetrs::itemsPricent)
            .Field("color", &ItemsParanetrs::color)
            .Field("nameRU", &ItemsParanetrs::nameRU)
            .Field("nameEN", &ItemsParanetrs::nameEN);
    }

    // Rarities, from the most common to the rarest. Nothing stands for 0.
    enum class ComponentType : std::int32_t { Blue = 1, VioletBlue = 2, Purple = 3, Red = 4, Amber = 5 };
    // How scene files and logs name the rarities: exactly the enumerator names.
    friend constexpr auto EnumNames(ComponentType) {
        using enum ComponentType;
        return std::array{std::pair{"Blue", Blue}, std::pair{"VioletBlue", VioletBlue},
                          std::pair{"Purple", Purple}, std::pair{"Red", Red}, std::pair{"Amber", Amber}};
    }

    Sprite items;
    std::int32_t itemsPricent = 0;
    ComponentType color{};
    // What the player reads where the item is shown large; an entry without names is called
    // by its picture.
    std::string nameRU;
    std::string nameEN;
};

// The enumerator's own name; a value outside the five gives its decimal digits, which match
// none of them, so such an item falls into no rarity pool.
std::string RarityName(ItemsParanetrs::ComponentType color);

// The item's name in Russian or in English.
std::string ItemName(const ItemsParanetrs& entry, bool russian);
// The rarity as the player reads it ("Legendary"); empty for a value outside the five.
std::string RarityTitle(ItemsParanetrs::ComponentType color, bool russian);

// The item catalogue, on "ItemsList". Inventories store positions in `item`, so entries are
// only ever added at the end.
class Items : public Component {
public:
    static constexpr std::string_view kTypeName = "Items";
    template <class D>
    static void Describe(D& d) {
        d.Field("item", &Items::item);
    }

    std::vector<ItemsParanetrs> item;

    // The entry at an item index; an index outside the catalogue throws std::out_of_range.
    const ItemsParanetrs& At(std::int32_t idItems) const;
    // Whether the index names an entry.
    bool Holds(std::int32_t idItems) const {
        return idItems >= 0 && static_cast<std::size_t>(idItems) < item.size();
    }

    // Lengthens the catalogue by `x` empty entries, for the designer's editing aid.
    void BuildObject(std::int32_t x);
};

// The catalogue on the well-known object "ItemsList"; throws SceneError when the scene has
// none.
Items& FindCatalogue(Platform& platform);

}  // namespace lootline
