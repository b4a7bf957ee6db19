/*
 * Applies a ledger write in two stages: pending actions are changed on a copy, where an unknown id
 * throws, and then preferences, rows, the pending list and the last id are updated.
 */
#include "engine/headless/memory_ledger.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lootline::engine {

std::int64_t MemoryLedger::Write(const LedgerWrite& write) {
    // The number goes up before the call, so a write that the callback fails still uses one.
    if (beforeWrite_) beforeWrite_(++writes_);
    auto pending = pending_;
    auto pendingWith = [&](std::int64_t id) {
        const auto found =
            std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.id == id; });
        if (found == pending.end())
            throw std::runtime_error("ledger: pending action " + std::to_string(id) + " is finished already");
        return found;
    };
    std::int64_t id = 0;
    std::int64_t lastId = lastId_;
    if (write.begin) {
        if (write.begin->id == 0) {
            pending.push_back(*write.begin);
            // New ids start at 1, as 0 asks for a new action.
            id = pending.back().id = ++lastId;
        } else {
            *pendingWith(write.begin->id) = *write.begin;
            id = write.begin->id;
        }
    }
    // Zero finishes nothing. As begin is already in the copy, one write can change an action and
    // finish it.
    if (write.finish != 0) pending.erase(pendingWith(write.finish));
    // Nothing is changed before every check has passed.
    for (const auto& [key, value] : write.ints) prefs_.SetInt(key, value);
    for (const auto& [key, value] : write.strings) prefs_.SetString(key, value);
    rows_.insert(rows_.end(), write.rows.begin(), write.rows.end());
    pending_ = std::move(pending);
    lastId_ = lastId;
    return id;
}

}  // namespace lootline::engine
