#pragma once

#include <cstdint>
#include <vector>

namespace lootline {

// The chance of a craft, in whole percent: the slots' total price as a share of the target's
// price counted in whole hundreds, capped at 60 and never below 1 while any item is in a slot.
// A target priced below 100 gives 1 for any total but 0.
inline constexpr std::int32_t kMostCraftChance = 60;
std::int32_t CraftChance(std::int64_t total, std::int32_t targetPrice);

// A craft's roll in [0, kCraftRolls) succeeds when it is at most chance × 100, so that a shown
// chance c succeeds (100 × c + 1) times in 10000.
inline constexpr std::int32_t kCraftRolls = 10000;
bool CraftSucceeds(std::int32_t roll, std::int32_t chance);

// How many of the kCraftRolls rolls succeed at a shown chance, counted over the rolls as the
// game draws them: what the crafting panel and the odds tool show.
std::int32_t SucceedingCraftRolls(std::int32_t chance);

// A failed craft gives back one of the first four slots, drawn from [0, kKeptSlotChoices): the
// fifth slot is never the one kept.
inline constexpr std::int32_t kKeptSlotChoices = 4;

// The totals from `fromTotal` to `toTotal`, both included, that give one shown chance.
struct CraftChanceBand {
    std::int64_t fromTotal = 0;
    std::int64_t toTotal = 0;
    std::int32_t chance = 0;
};

// The chance at every total from 1 to `mostTotal`, as runs of totals that share one, in
// ascending order; taken from CraftChance itself, which never falls as the total grows.
std::vector<CraftChanceBand> CraftChanceBands(std::int32_t targetPrice, std::int64_t mostTotal);

}  // namespace lootline
