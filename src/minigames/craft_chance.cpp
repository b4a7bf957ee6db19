#include "minigames/craft_chance.h"

namespace lootline {

std::int32_t CraftChance(std::int64_t total, std::int32_t targetPrice) {
    if (total == 0) return 0;
    const std::int32_t hundreds = targetPrice / 100;
    if (hundreds == 0) return 1;
    const std::int64_t share = total / hundreds;
    if (share > kMostCraftChance) return kMostCraftChance;
    if (share == 0) return 1;
    return static_cast<std::int32_t>(share);
}

bool CraftSucceeds(std::int32_t roll, std::int32_t chance) { return roll <= chance * 100; }

std::int32_t SucceedingCraftRolls(std::int32_t chance) {
    std::int32_t succeeding = 0;
    for (std::int32_t roll = 0; roll < kCraftRolls; ++roll) succeeding += CraftSucceeds(roll, chance) ? 1 : 0;
    return succeeding;
}

std::vector<CraftChanceBand> CraftChanceBands(std::int32_t targetPrice, std::int64_t mostTotal) {
    std::vector<CraftChanceBand> bands;
    for (std::int64_t from = 1; from <= mostTotal;) {
        const std::int32_t chance = CraftChance(from, targetPrice);
        // The last total of this chance: the chance is the same up to it and greater after it.
        std::int64_t low = from, high = mostTotal;
        while (low < high) {
            const std::int64_t mid = low + (high - low + 1) / 2;
            if (CraftChance(mid, targetPrice) == chance)
                low = mid;
            else
                high = mid - 1;
        }
        bands.push_back({from, low, chance});
        from = low + 1;
    }
    return bands;
}

}  // namespace lootline
