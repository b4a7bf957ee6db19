#pragma once

#include <cstdint>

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

// A failed craft gives back one of the first four slots, drawn from [0, kKeptSlotChoices): the
// fifth slot is never the one kept.
inline constexpr std::int32_t kKeptSlotChoices = 4;

}  // namespace lootline
