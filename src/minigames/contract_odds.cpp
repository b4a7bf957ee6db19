#include "minigames/contract_odds.h"

#include <algorithm>

#include "player_data/items.h"

namespace lootline {
namespace {

constexpr std::int32_t kLastDearerRoll = 500;

}  // namespace

bool TakesDearerSide(std::int32_t roll) { return roll <= kLastDearerRoll; }

double DearerSideChance() {
    std::int32_t dearer = 0;
    for (std::int32_t roll = 0; roll < kContractSideRolls; ++roll) dearer += TakesDearerSide(roll) ? 1 : 0;
    return static_cast<double>(dearer) / kContractSideRolls;
}

PriceWindow WindowOf(std::int64_t amount, bool dearer) {
    const std::int64_t h = amount / 2;
    return dearer ? PriceWindow{amount, amount + h} : PriceWindow{amount - h, amount};
}

std::vector<std::int32_t> CandidatesOf(const Items& catalogue, PriceWindow window) {
    std::vector<std::int32_t> found;
    for (std::size_t i = 0; i < catalogue.item.size(); ++i) {
        if (window.Holds(catalogue.item[i].itemsPricent)) found.push_back(static_cast<std::int32_t>(i));
    }
    return found;
}

// Each amount is tested against the sorted prices, as its window is: a million amounts in a
// few binary searches each.
std::vector<AmountRange> AmountsWithEmptySide(const Items& catalogue, bool dearer) {
    std::vector<std::int64_t> prices;
    for (const ItemsParanetrs& item : catalogue.item) prices.push_back(item.itemsPricent);
    std::sort(prices.begin(), prices.end());
    std::vector<AmountRange> empty;
    for (std::int64_t amount = kLeastContractAmount; amount <= kMostContractAmount; ++amount) {
        const PriceWindow window = WindowOf(amount, dearer);
        // The first price above the floor; the window holds an item when it is within the ceiling.
        const auto above = std::upper_bound(prices.begin(), prices.end(), window.floor);
        if (above != prices.end() && window.Holds(*above)) continue;
        if (!empty.empty() && empty.back().to == amount - 1)
            empty.back().to = amount;
        else
            empty.push_back({amount, amount});
    }
    return empty;
}

}  // namespace lootline
