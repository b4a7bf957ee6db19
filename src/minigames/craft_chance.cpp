/*
 * Works out a craft's chance and tests rolls against it, in whole numbers.
 */
#include "minigames/craft_chance.h"

namespace lootline {

std::int32_t CraftChance(std::int64_t total, std::int32_t targetPrice) {
    if (total == 0) return 0;
    // Rounds down: a target of 4999 counts as 49 hundreds, so a total of 1500 gives 30.
    const std::int32_t hundreds = targetPrice / 100;
    if (hundreds == 0) return 1;
    const std::int64_t share = total / hundreds;
    if (share > kMostCraftChance) return kMostCraftChance;
    if (share == 0) return 1;
    return static_cast<std::int32_t>(share);
}

bool CraftSucceeds(std::int32_t roll, std::int32_t chance) { return roll <= chance * 100; }

}  // namespace lootline
