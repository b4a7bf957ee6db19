#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "case_opening/rarity_odds.h"

namespace lootline {

// One item of a case and its chance of being won: its rarity's odds over the size of the
// rarity's pool, times the number of times the case lists it.
struct ItemChance {
    std::int32_t idItems = 0;
    std::size_t rarity = 0;  // the position in kRarityOdds
    std::int32_t price = 0;
    double chance = 0;
};

// The chances of one rarity across repeated openings.
struct RarityChances {
    std::size_t rarity = 0;
    double chance = 0;    // of one opening
    double within10 = 0;  // of at least one in 10 openings
    double within50 = 0;
    double within100 = 0;
    double openingsToFirst = 0;  // on average
};

// What a case gives, worked out from the odds table and the catalogue: the game shows it
// before a player pays, and the designer tools print it.
struct CaseOdds {
    std::vector<ItemChance> items;  // in the order the case first lists them
    std::vector<RarityChances> rarities;
    double expectedValue = 0;   // of selling what one opening gives
    double returnToPlayer = 0;  // expectedValue over the price; 0 for a free case
    double spread = 0;          // the standard deviation of that sale value
};

// Every pool of the case must hold an item (the game refuses to open one that lacks a rarity).
CaseOdds OddsOfCase(const std::vector<std::int32_t>& itemsCase, std::int32_t pricentCase,
                    const Items& catalogue);

// The chance of at least one success in `openings` tries of chance `p`.
double AtLeastOnce(double p, int openings);

}  // namespace lootline
