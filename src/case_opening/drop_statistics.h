#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_opening/rarity_odds.h"
#include "platform/ledger.h"

namespace lootline {

// What a player's openings came to, worked out from the ledger's rows alone: the statistics
// page shows it. The mini-games add to it what a player would count with the cases: the coins
// the wheel pays are won like a sale's, and the items contracts and crafts give are drops; but
// only the cases' draws are openings and stand against the cases' odds.
struct DropStatistics {
    struct Drop {
        std::int64_t time = 0;  // seconds since 1970
        std::int32_t idItems = 0;
        std::string caseName;  // English; empty for rows written before rows named their case
        // The ledger action of the mini-game that gave it (Contract, Crafted); none for a case.
        std::optional<LedgerAction> minigame = {};
    };

    std::int32_t openings = 0;  // items won; a case whose price was returned is no opening
    // Openings by the case's English name, in the order of each case's first opening.
    std::vector<std::pair<std::string, std::int32_t>> perCase;
    std::int64_t spent = 0;  // on cases, less the prices returned
    // From selling what the cases gave, at once or later, and from the wheel.
    std::int64_t won = 0;
    std::optional<std::int32_t> bestDrop;            // the dearest item won or traded for, by catalogue price
    std::array<std::int32_t, kRarityCount> drawn{};  // items won by rarity, in the odds table's order
    std::vector<Drop> lastDrops;                     // the newest first, at most kLastDrops
    std::vector<std::int32_t> balance;               // the balance after each row, oldest first

    static constexpr std::size_t kLastDrops = 50;

    std::int64_t Net() const { return won - spent; }
    // The share of the openings that the rarity at `index` took; 0 before any.
    double DrawnShare(std::size_t index) const;
};

// Items missing from the catalogue count as openings and nothing else.
DropStatistics StatisticsOf(const std::vector<LedgerRow>& rows, const Items& catalogue);

}  // namespace lootline
