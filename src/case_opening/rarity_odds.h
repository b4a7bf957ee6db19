#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "player_data/items.h"

namespace lootline {

// The rarity odds of every strip position. A roll in [0, kRolls) picks the first rarity whose
// last roll is not below it, so each bound belongs to the rarity it closes.
struct RarityOdds {
    std::string_view name;
    std::int32_t lastRoll;
};

inline constexpr std::int32_t kRolls = 1000;
inline constexpr std::size_t kRarityCount = 5;

// From the most common rarity to the rarest, in the order of ItemsParanetrs::ComponentType.
inline constexpr std::array<RarityOdds, kRarityCount> kRarityOdds{{
    {"Blue", 550},
    {"VioletBlue", 750},
    {"Purple", 870},
    {"Red", 970},
    {"Amber", kRolls - 1},
}};

// The position in kRarityOdds of the rarity that `roll` (in [0, kRolls)) picks.
std::size_t RarityOfRoll(std::int32_t roll);

// The share of rolls that pick the rarity at `index`: 0.551 for Blue.
double RarityChance(std::size_t index);

// A case's items sorted into the five rarity pools, in the order of kRarityOdds; an item
// listed twice is in its pool twice, and one of no known rarity in none.
using RarityPools = std::array<std::vector<std::int32_t>, kRarityCount>;
RarityPools PoolsOf(const std::vector<std::int32_t>& itemsCase, const Items& catalogue);

// What selling the item of one strip position pays on average: each rarity's chance times
// the mean price of its pool. Every pool must hold an item.
double ExpectedSaleValue(const RarityPools& pools, const Items& catalogue);

}  // namespace lootline
