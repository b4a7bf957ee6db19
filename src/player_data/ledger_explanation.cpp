/*
 * Replays the ledger's rows into a map of the entries they leave owned, then compares it with the
 * file's entries. What is left over on either side becomes the grants and spends of a single row,
 * except for ids that an unfinished action holds. The row is only built here, and ChangesNothing
 * tells whether it says anything.
 */
#include "player_data/ledger_explanation.h"

#include <map>

namespace lootline {

LedgerRow ExplainingRow(LedgerAction action, const std::vector<LedgerRow>& rows,
                        const std::vector<PendingAction>& pending, const std::vector<LedgerItem>& entries,
                        std::optional<std::int32_t> balance) {
    auto pendingOn = [&](std::int32_t id) {
        for (const PendingAction& p : pending) {
            for (const auto* items : {&p.spend, &p.grant}) {
                for (const LedgerItem& item : *items) {
                    if (item.idSaveItems == id) return true;
                }
            }
        }
        return false;
    };
    LedgerRow row;
    row.action = StoredName(action);
    row.coinsBefore = rows.empty() ? 0 : rows.back().coinsAfter;
    // With the last row ending at 120 and a balance of 150, the row goes from 120 to 150; without
    // a balance it stays at 120.
    row.coinsAfter = balance.value_or(row.coinsBefore);
    std::map<std::int32_t, LedgerItem> owned;
    for (const LedgerRow& r : rows) {
        for (const LedgerItem& item : r.granted) {
            if (item.idSaveItems != 0) owned[item.idSaveItems] = item;
        }
        for (const LedgerItem& item : r.spent) owned.erase(item.idSaveItems);
    }
    for (const LedgerItem& entry : entries) {
        const auto own = owned.find(entry.idSaveItems);
        if (own == owned.end()) {
            if (!pendingOn(entry.idSaveItems)) row.granted.push_back(entry);
        } else {
            if (own->second.idItems != entry.idItems) {
                row.spent.push_back(own->second);
                row.granted.push_back(entry);
            }
            // Matched entries leave the map, so what remains after the loop is owned by the rows
            // but absent from the file.
            owned.erase(own);
        }
    }
    for (const auto& [id, item] : owned) {
        if (!pendingOn(id)) row.spent.push_back(item);
    }
    return row;
}

bool ChangesNothing(const LedgerRow& row) {
    return row.coinsBefore == row.coinsAfter && row.spent.empty() && row.granted.empty();
}

}  // namespace lootline
