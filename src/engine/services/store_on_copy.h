#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/services.h"
#include "engine/services/store_copies.h"
#include "platform/store_recovery.h"

namespace lootline::engine {

class SqlitePreferenceStore;
class SqliteLedger;

// The game started on the newest good copy of a damaged preference store: the copy held in
// memory until the player adopts it, then the store written from it in the player's folder.
// The preferences and the ledger it hands out stay the same objects throughout, so that
// nothing the game holds goes stale when the store under them changes.
class StoreOnCopy final : public StoreRecovery {
public:
    // `ledgerTime`, when given, is the time of every ledger row (SqliteLedger's fixed time).
    // Throws std::runtime_error when the copy cannot be read.
    StoreOnCopy(std::string dataDir, StoreCopies::Copy copy, Files& files,
                std::optional<std::int64_t> ledgerTime = std::nullopt);
    ~StoreOnCopy() override;

    std::unique_ptr<PreferenceBackend> Prefs();
    std::unique_ptr<Ledger> TheLedger();

    std::optional<StoreCopy> Offered() override;
    std::string Adopt() override;

    struct Current;

private:
    std::string dataDir_;
    StoreCopies::Copy copy_;
    StoreCopies copies_;
    std::shared_ptr<Current> current_;
    std::optional<std::int64_t> ledgerTime_;
    bool adopted_ = false;
};

}  // namespace lootline::engine
