#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ledger.h"

namespace lootline {

// What the audit reads from a player's data folder.
struct AuditInput {
    std::vector<LedgerRow> rows;
    std::vector<PendingAction> pending;
    std::optional<std::int32_t> balance;  // none before the wallet first stored one
    std::vector<LedgerItem> inventory;    // the entries of Date.xml, in file order
};

struct AuditResult {
    std::vector<std::string> differences;  // what no row explains; empty when all is explained
    std::vector<std::string> pending;      // actions a stop left, to be finished at the next start
};

// Replays the ledger: each row must start from the balance the row before left, the last one
// end at the stored balance; every save id is granted once, and what is owned at the end is
// what Date.xml holds. A pending action explains the entries its unfinished write has already
// put in or taken out.
AuditResult Audit(const AuditInput& input);

// `lootline audit [--data-dir DIR]`: reads prefs.sqlite3 and Date.xml in the player's data
// folder, changing nothing the player owns, prints one line per difference, and returns 0 when
// nothing is unexplained, 1 when something is, 2 when the data cannot be read.
int RunAudit(const std::optional<std::string>& dataDir, std::ostream& out, std::ostream& err);

// The same data read into an AuditInput; throws std::runtime_error naming the file that
// cannot be read.
AuditInput ReadAuditInput(const std::string& dataDir);

}  // namespace lootline
