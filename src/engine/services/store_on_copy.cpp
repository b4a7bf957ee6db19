/*
 * Plays on a store held in memory, then switches to one in the data folder when the copy is
 * adopted. The preference and ledger objects handed out share one holder with StoreOnCopy and look
 * up the live store through it on each call, so replacing the holder's contents redirects them all
 * at once. The ledger works on the preference store's connection, so the two are created, replaced
 * and destroyed as a pair.
 */
#include "engine/services/store_on_copy.h"

#include <utility>

#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"

namespace lootline::engine {

// The ledger is declared last so that it is destroyed first, while the connection it was given
// still exists.
struct StoreOnCopy::Current {
    std::unique_ptr<SqlitePreferenceStore> prefs;
    std::unique_ptr<SqliteLedger> ledger;
};

namespace {

class CurrentPrefs final : public PreferenceBackend {
public:
    explicit CurrentPrefs(std::shared_ptr<StoreOnCopy::Current> current) : current_(std::move(current)) {}
    std::int32_t GetInt(std::string_view key) override { return current_->prefs->GetInt(key); }
    float GetFloat(std::string_view key) override { return current_->prefs->GetFloat(key); }
    std::string GetString(std::string_view key) override { return current_->prefs->GetString(key); }
    void SetInt(std::string_view key, std::int32_t value) override { current_->prefs->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { current_->prefs->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        current_->prefs->SetString(key, value);
    }
    bool HasKey(std::string_view key) override { return current_->prefs->HasKey(key); }
    void BeginBatch() override { current_->prefs->BeginBatch(); }
    void EndBatch() override { current_->prefs->EndBatch(); }

private:
    std::shared_ptr<StoreOnCopy::Current> current_;
};

class CurrentLedger final : public Ledger {
public:
    explicit CurrentLedger(std::shared_ptr<StoreOnCopy::Current> current) : current_(std::move(current)) {}
    std::int64_t Write(const LedgerWrite& write) override { return current_->ledger->Write(write); }
    std::vector<PendingAction> Pending() override { return current_->ledger->Pending(); }
    std::vector<LedgerRow> Rows() override { return current_->ledger->Rows(); }
    std::int64_t RowCount() override { return current_->ledger->RowCount(); }

private:
    std::shared_ptr<StoreOnCopy::Current> current_;
};

}  // namespace

// copies_ takes the member dataDir_, because the parameter has been moved from by then; this
// relies on dataDir_ being declared before copies_.
StoreOnCopy::StoreOnCopy(std::string dataDir, StoreCopies::Copy copy, Files& files,
                         std::optional<std::int64_t> ledgerTime)
    : dataDir_(std::move(dataDir)),
      copy_(std::move(copy)),
      copies_(dataDir_, files),
      current_(std::make_shared<Current>()),
      ledgerTime_(ledgerTime) {
    const std::string path = dataDir_ + "/prefs.sqlite3";
    current_->prefs =
        std::make_unique<SqlitePreferenceStore>(path, SqlitePreferenceStore::InMemory{copy_.path});
    current_->ledger = std::make_unique<SqliteLedger>(current_->prefs->connection(), path, ledgerTime_);
}

StoreOnCopy::~StoreOnCopy() = default;

// The returned object shares ownership of the holder, so it can outlive this StoreOnCopy.
std::unique_ptr<PreferenceBackend> StoreOnCopy::Prefs() { return std::make_unique<CurrentPrefs>(current_); }

std::unique_ptr<Ledger> StoreOnCopy::TheLedger() { return std::make_unique<CurrentLedger>(current_); }

std::optional<StoreCopy> StoreOnCopy::Offered() {
    if (adopted_) return std::nullopt;
    return StoreCopy{copy_.time};
}

// Opened again from the folder, the store is what the memory held at the moment it was
// written: the game goes on from there as if it had never played anywhere else.
std::string StoreOnCopy::Adopt() {
    // The start-up writes, when the first frame has not yet ended, go with the copy.
    current_->prefs->EndBatch();
    const std::string keptAs = copies_.GoBack(*current_->prefs);
    // Both new objects are built before either is installed, so an exception while opening leaves
    // the holder with its matching in-memory pair.
    auto prefs = std::make_unique<SqlitePreferenceStore>(dataDir_, SqliteLedger::kTables);
    auto ledger = std::make_unique<SqliteLedger>(prefs->connection(), prefs->path(), ledgerTime_);
    // The ledger is replaced first: assigning prefs destroys the in-memory store, and the old
    // ledger must not outlast the connection it uses.
    current_->ledger = std::move(ledger);
    current_->prefs = std::move(prefs);
    adopted_ = true;
    return keptAs;
}

}  // namespace lootline::engine
