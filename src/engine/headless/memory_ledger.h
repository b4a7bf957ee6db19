#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ledger.h"
#include "platform/preferences.h"

namespace lootline::engine {

// A ledger in memory for tests, over any preference store. It keeps the rules of the real one
// (a write is all or nothing; finishing or changing an action that is not pending fails the
// whole write) and can be told to fail a write, as a full disk would.
class MemoryLedger : public Ledger {
public:
    explicit MemoryLedger(PreferenceStore& prefs) : prefs_(prefs) {}

    std::int64_t Write(const LedgerWrite& write) override;
    std::vector<PendingAction> Pending() override { return pending_; }
    std::vector<LedgerRow> Rows() override { return rows_; }
    std::int64_t RowCount() override { return static_cast<std::int64_t>(rows_.size()); }

    // Called before each write with its number from 1; a throw from it fails that write.
    void SetFaultInjection(std::function<void(int write)> beforeWrite) {
        beforeWrite_ = std::move(beforeWrite);
    }

private:
    PreferenceStore& prefs_;
    std::vector<PendingAction> pending_;
    std::vector<LedgerRow> rows_;
    std::int64_t lastId_ = 0;
    int writes_ = 0;
    std::function<void(int)> beforeWrite_;
};

}  // namespace lootline::engine
