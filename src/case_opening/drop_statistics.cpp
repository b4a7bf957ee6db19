/*
 * Folds the ledger's rows into one DropStatistics in a single pass. Each row adds its balance, and
 * its action decides whether it also changes the coin totals, the drops or the openings. Cases and
 * mini-games share one lambda for their drops, while the catalogue supplies prices and rarities.
 */
#include "case_opening/drop_statistics.h"

#include <algorithm>
#include <string_view>

#include "player_data/items.h"

namespace lootline {
namespace {

// Widened before subtracting, so two balances far apart cannot overflow 32 bits.
std::int64_t Change(const LedgerRow& row) { return std::int64_t{row.coinsAfter} - row.coinsBefore; }

std::optional<std::size_t> RarityOf(const ItemsParanetrs& item) {
    const std::string name = RarityName(item.color);
    for (std::size_t i = 0; i < kRarityCount; ++i) {
        if (kRarityOdds[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace

double DropStatistics::DrawnShare(std::size_t index) const {
    return openings == 0 ? 0 : static_cast<double>(drawn[index]) / openings;
}

DropStatistics StatisticsOf(const std::vector<LedgerRow>& rows, const Items& catalogue) {
    DropStatistics s;
    s.balance.reserve(rows.size());
    // Needs a row that granted something, which both callers check first. An item missing from the
    // catalogue is still listed as a drop but cannot become the best one.
    const auto dropped = [&](const LedgerRow& row, std::optional<LedgerAction> minigame) {
        const std::int32_t idItems = row.granted.front().idItems;
        s.lastDrops.push_back({row.time, idItems, row.subject, minigame});
        if (!catalogue.Holds(idItems)) return;
        const std::int32_t price = catalogue.At(idItems).itemsPricent;
        if (!s.bestDrop || price > catalogue.At(*s.bestDrop).itemsPricent) s.bestDrop = idItems;
    };
    // Gifts (the starting coins, adverts, promo codes) are neither spent nor won.
    for (const LedgerRow& row : rows) {
        s.balance.push_back(row.coinsAfter);
        using enum LedgerAction;
        // With no action found, every comparison below fails and the row adds only its balance.
        const std::optional<LedgerAction> action = ActionNamed(row.action);
        // Buying at 100 changes the balance by -100, so spent grows by 100; a return's +100 takes
        // it off again.
        if (action == CaseBought || action == CaseReturned) s.spent -= Change(row);
        if (action == Sold || action == SpinWon) s.won += Change(row);
        if ((action == Contract || action == Crafted) && !row.granted.empty()) dropped(row, action);
        if (action != ItemWon || row.granted.empty()) continue;

        const std::int32_t idItems = row.granted.front().idItems;
        ++s.openings;
        auto place = std::find_if(s.perCase.begin(), s.perCase.end(),
                                  [&](const auto& c) { return c.first == row.subject; });
        if (place == s.perCase.end()) place = s.perCase.insert(s.perCase.end(), {row.subject, 0});
        ++place->second;
        dropped(row, std::nullopt);
        if (!catalogue.Holds(idItems)) continue;
        if (const std::optional<std::size_t> rarity = RarityOf(catalogue.At(idItems))) ++s.drawn[*rarity];
    }
    // Reversed before the cut, since rows come oldest first and cutting first would lose the
    // newest drops.
    std::reverse(s.lastDrops.begin(), s.lastDrops.end());
    if (s.lastDrops.size() > DropStatistics::kLastDrops) s.lastDrops.resize(DropStatistics::kLastDrops);
    return s;
}

}  // namespace lootline
