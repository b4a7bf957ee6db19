/*
 * Maps rolls to rarities and derives chances and average sale value from the same table of
 * inclusive upper bounds, so a changed bound alters the draw and the shown odds together.
 */
#include "case_opening/rarity_odds.h"

namespace lootline {

// Roll 550 is still Blue and 551 is VioletBlue.
std::size_t RarityOfRoll(std::int32_t roll) {
    std::size_t i = 0;
    while (i + 1 < kRarityCount && roll > kRarityOdds[i].lastRoll) ++i;
    return i;
}

double RarityChance(std::size_t index) {
    // A rarity starts one past the previous bound: VioletBlue covers 551 to 750, 200 rolls, so
    // 0.2.
    const std::int32_t first = index == 0 ? 0 : kRarityOdds[index - 1].lastRoll + 1;
    return static_cast<double>(kRarityOdds[index].lastRoll + 1 - first) / kRolls;
}

RarityPools PoolsOf(const std::vector<std::int32_t>& itemsCase, const Items& catalogue) {
    RarityPools pools;
    for (const std::int32_t idx : itemsCase) {
        const std::string rarity = RarityName(catalogue.At(idx).color);
        for (std::size_t i = 0; i < kRarityCount; ++i) {
            if (kRarityOdds[i].name == rarity) pools[i].push_back(idx);
        }
    }
    return pools;
}

double ExpectedSaleValue(const RarityPools& pools, const Items& catalogue) {
    double value = 0;
    for (std::size_t i = 0; i < kRarityCount; ++i) {
        double sum = 0;
        for (const std::int32_t idx : pools[i]) sum += catalogue.At(idx).itemsPricent;
        // An empty pool would make this 0 / 0 and the whole sum NaN.
        value += RarityChance(i) * sum / static_cast<double>(pools[i].size());
    }
    return value;
}

}  // namespace lootline
