#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ledger.h"
#include "platform/platform.h"

namespace lootline {

class Items;
class ItemLocks;

// What a quick sale takes out of `owned` (the file's entries in file order), never a locked
// item nor one the catalogue lacks.
struct QuickSaleItems {
    std::vector<LedgerItem> items;
    std::int64_t value = 0;
};

// Every copy of an item but one: the oldest is kept, or a locked copy when there is one.
QuickSaleItems DuplicatesOf(std::span<const LedgerItem> owned, const Items& catalogue,
                            const ItemLocks& locks);
// Every item of a rarity below `rarity` (a rarity's number: 3 sells Common and Uncommon).
QuickSaleItems BelowRarityOf(std::span<const LedgerItem> owned, const Items& catalogue,
                             const ItemLocks& locks, std::int32_t rarity);

// Sells them all as one journalled action: one write of the file, one "sold" row each. A stop
// anywhere leaves all of them owned, or all of them sold by the next start, which says so.
void SellAtOnce(Platform& platform, const QuickSaleItems& sale);

}  // namespace lootline
