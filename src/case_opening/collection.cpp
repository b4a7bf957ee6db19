/*
 * Gathers which items a player has ever won and how many of each are held now, from the ledger's
 * grants and the inventory. Read takes both at one moment, so a Collection doesn't follow later
 * changes.
 */
#include "case_opening/collection.h"

#include <algorithm>

#include "player_data/inventory_store.h"

namespace lootline {

Collection::Collection(const std::vector<LedgerRow>& rows, const std::vector<std::int32_t>& heldItems) {
    for (const LedgerRow& row : rows) {
        for (const LedgerItem& item : row.granted) won_.insert(item.idItems);
    }
    for (const std::int32_t idItems : heldItems) {
        ++held_[idItems];
        // A held item counts as won even when no ledger row grants it.
        won_.insert(idItems);
    }
}

Collection Collection::Read(Platform& platform) {
    std::vector<std::int32_t> held;
    InventoryStore::Of(platform).ScanEntries(
        [&](std::int32_t, std::int32_t idItems) { held.push_back(idItems); });
    return Collection(platform.ledger.Rows(), held);
}

std::int32_t Collection::Held(std::int32_t idItems) const {
    const auto found = held_.find(idItems);
    return found == held_.end() ? 0 : found->second;
}

Completion Collection::CompletionOf(const std::vector<std::int32_t>& items) const {
    Completion completion;
    // Repeats count once: for the list 7, 7, 9 with only 7 won, the result is 1 of 2.
    for (const std::int32_t idItems : DistinctItems(items)) {
        ++completion.total;
        if (Won(idItems)) ++completion.won;
    }
    return completion;
}

std::vector<std::int32_t> DistinctItems(const std::vector<std::int32_t>& items) {
    std::vector<std::int32_t> distinct;
    for (const std::int32_t idItems : items) {
        // A linear search keeps the order of first appearance: 5, 2, 5, 8 gives 5, 2, 8.
        if (std::find(distinct.begin(), distinct.end(), idItems) == distinct.end())
            distinct.push_back(idItems);
    }
    return distinct;
}

}  // namespace lootline
