#pragma once

#include <cstddef>
#include <string_view>

namespace lootline {

// The rarities as the player reads them, Russian then English, from the most common to the
// rarest (the order of the catalogue's rarity numbers, which count from 1).
inline constexpr std::size_t kRarityTitleCount = 5;
inline constexpr std::string_view kRarityTitles[kRarityTitleCount][2] = {
    {"Обычный", "Common"}, {"Необычный", "Uncommon"},    {"Редкий", "Rare"},
    {"Эпический", "Epic"}, {"Легендарный", "Legendary"},
};

}  // namespace lootline
