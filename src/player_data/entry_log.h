#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/ledger.h"

namespace lootline {

// What the inventory's own changes did to its entries, one record an entry taken out or put
// in at the end, by the store's change count: a list built from the entries at one count
// follows the records after it, instead of reading every entry again. Only the latest changes
// are held, so that a long session keeps no growing history: a list that fell further behind,
// or one from before a change the records cannot tell, reads the entries.
class EntryLog {
public:
    struct Change {
        std::uint64_t at = 0;
        bool added = false;  // put in at the end; else the first entry of that save id taken out
        LedgerItem entry;
    };

    // How many records are held at most; the oldest go first.
    static constexpr std::size_t kMostHeld = 4096;

    // At change count `at`, the entries changed in a way no record tells (read anew from the
    // file, reordered, replaced): what came before cannot be followed.
    void Lost(std::uint64_t at);
    void Removed(std::uint64_t at, const LedgerItem& entry);
    void Added(std::uint64_t at, const LedgerItem& entry);

    // The records made after count `since`, oldest first; none when they are not all known.
    std::optional<std::span<const Change>> After(std::uint64_t since) const;

private:
    void Record(const Change& change);

    // Every change after this count is recorded.
    std::uint64_t knownAfter_ = 0;
    std::vector<Change> changes_;
};

}  // namespace lootline
