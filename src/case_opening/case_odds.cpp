/*
 * Turns a case's item list into odds and sale-value figures. The rarity pools are built once, and
 * the item chances and the expected value both come from them. The expected value must be set
 * before the spread and the return, which use it.
 */
#include "case_opening/case_odds.h"

#include <algorithm>
#include <cmath>

namespace lootline {

// One minus the chance of missing every time: p = 0.029 over 10 openings gives 1 - 0.971^10, about
// 0.255.
double AtLeastOnce(double p, int openings) { return 1 - std::pow(1 - p, openings); }

CaseOdds OddsOfCase(const std::vector<std::int32_t>& itemsCase, std::int32_t pricentCase,
                    const Items& catalogue) {
    const RarityPools pools = PoolsOf(itemsCase, catalogue);
    CaseOdds odds;
    for (std::size_t r = 0; r < kRarityCount; ++r) {
        // Split evenly over listings: with four Blue listings each adds 0.551 / 4 = 0.13775, so an
        // item listed twice reaches 0.2755.
        const double perListing = RarityChance(r) / static_cast<double>(pools[r].size());
        for (const std::int32_t idx : pools[r]) {
            auto same = std::find_if(odds.items.begin(), odds.items.end(),
                                     [idx](const ItemChance& i) { return i.idItems == idx; });
            if (same == odds.items.end()) {
                odds.items.push_back({idx, r, catalogue.At(idx).itemsPricent, 0});
                // The push may have moved the storage, so the iterator is taken afresh.
                same = odds.items.end() - 1;
            }
            same->chance += perListing;
        }
        const double p = RarityChance(r);
        odds.rarities.push_back({r, p, AtLeastOnce(p, 10), AtLeastOnce(p, 50), AtLeastOnce(p, 100), 1 / p});
    }
    // The case's own order, so that a designer finds each line where the case lists it.
    const auto listed = [&](const ItemChance& i) {
        return std::find(itemsCase.begin(), itemsCase.end(), i.idItems) - itemsCase.begin();
    };
    std::stable_sort(odds.items.begin(), odds.items.end(),
                     [&](const ItemChance& a, const ItemChance& b) { return listed(a) < listed(b); });
    odds.expectedValue = ExpectedSaleValue(pools, catalogue);
    double square = 0;
    for (const ItemChance& i : odds.items) square += i.chance * i.price * static_cast<double>(i.price);
    // Rounding can put the difference just below 0 when prices are equal, and its root would be
    // NaN.
    odds.spread = std::sqrt(std::max(0.0, square - odds.expectedValue * odds.expectedValue));
    odds.returnToPlayer = pricentCase > 0 ? odds.expectedValue / pricentCase : 0;
    return odds;
}

}  // namespace lootline
