#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lootline::testing {

// The rarity odds of a strip position as the game was designed, written out here apart from
// the game's own table: a test that read the game's table for its expectations would pass
// whatever that table said. A roll in 0 to 999 picks the first rarity whose last roll is not
// below it.
struct DesignedRarity {
    std::string_view name;
    std::int32_t lastRoll;
    std::int32_t inThousand;
};

inline constexpr std::array<DesignedRarity, 5> kDesignedRarities{{
    {"Blue", 550, 551},
    {"VioletBlue", 750, 200},
    {"Purple", 870, 120},
    {"Red", 970, 100},
    {"Amber", 999, 29},
}};

}  // namespace lootline::testing
