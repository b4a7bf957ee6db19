#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ledger.h"

namespace lootline {

// The row of `action` that explains what the player holds beyond what the ledger's `rows`
// leave them: the inventory file's `entries` and the stored `balance` (none: the ledger's own
// end). It grants the entries no row left owned and spends those the rows left owned that the
// file no longer holds, and takes the coins from the ledger's end to the balance. An entry that
// an unfinished action of `pending` puts in or takes out is that action's, finished at start.
// Written after the rows, it leaves nothing that the audit finds unexplained.
LedgerRow ExplainingRow(LedgerAction action, const std::vector<LedgerRow>& rows,
                        const std::vector<PendingAction>& pending, const std::vector<LedgerItem>& entries,
                        std::optional<std::int32_t> balance);

// Whether the row changes nothing: no coins, no items.
bool ChangesNothing(const LedgerRow& row);

}  // namespace lootline
