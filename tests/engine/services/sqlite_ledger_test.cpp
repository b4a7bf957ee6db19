#include "engine/services/sqlite_ledger.h"

#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../support/temp_dir.h"
#include "engine/services/sqlite_preference_store.h"

namespace lootline::engine {
namespace {

using lootline::testing::TempDir;

struct Store {
    explicit Store(const std::string& dir)
        : prefs(std::make_unique<SqlitePreferenceStore>(dir)),
          ledger(std::make_unique<SqliteLedger>(prefs->connection(), prefs->path())) {}
    // The ledger goes first: it uses the store's connection.
    void Close() {
        ledger.reset();
        prefs.reset();
    }
    std::unique_ptr<SqlitePreferenceStore> prefs;
    std::unique_ptr<SqliteLedger> ledger;
};

// Counts the syncs of every write-ahead log opened while it lives: the default VFS, with the
// sync of such a file counted before it is made.
class LogSyncs {
public:
    LogSyncs() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "lootline-counting-log-syncs";
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    LogSyncs(const LogSyncs&) = delete;
    LogSyncs& operator=(const LogSyncs&) = delete;
    ~LogSyncs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    int count() const { return count_; }

private:
    // The file is the default VFS's own; only its table of methods is ours, its sync counting.
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto& self = *static_cast<LogSyncs*>(vfs->pAppData);
        const int rc = self.base_->xOpen(self.base_, name, file, flags, outFlags);
        if (rc != SQLITE_OK || !file->pMethods || !(flags & SQLITE_OPEN_WAL)) return rc;
        self.real_ = file->pMethods;
        self.methods_ = *file->pMethods;
        self.methods_.xSync = &Sync;
        file->pMethods = &self.methods_;
        counting_ = &self;
        return rc;
    }
    static int Sync(sqlite3_file* file, int flags) {
        ++counting_->count_;
        return counting_->real_->xSync(file, flags);
    }

    static inline LogSyncs* counting_ = nullptr;
    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
    const sqlite3_io_methods* real_ = nullptr;
    sqlite3_io_methods methods_{};
    int count_ = 0;
};

LedgerWrite Paying(std::int32_t coins) {
    LedgerWrite write;
    write.ints = {{"Coins", coins}, {"id", 7}};
    write.rows = {{0, "case bought", coins + 800, coins, {}, {}}};
    write.begin = PendingAction{.action = "kept", .spend = {{3, 1}}, .grant = {{0, 41}, {9, 2}}};
    return write;
}

TEST(SqliteLedger, KeepsRowsPendingActionsAndTheirPreferencesAcrossAReopen) {
    TempDir dir;
    std::int64_t id = 0;
    {
        Store store(dir.str());
        id = store.ledger->Write(Paying(3200));
        EXPECT_GT(id, 0);
    }
    Store store(dir.str());
    EXPECT_EQ(store.prefs->GetInt("Coins"), 3200);
    EXPECT_EQ(store.prefs->GetInt("id"), 7);
    ASSERT_EQ(store.ledger->Rows().size(), 1u);
    LedgerRow row = store.ledger->Rows()[0];
    EXPECT_GT(row.time, 1700000000);
    row.time = 0;
    EXPECT_EQ(row, (LedgerRow{0, "case bought", 4000, 3200, {}, {}}));
    EXPECT_EQ(store.ledger->Pending(),
              (std::vector<PendingAction>{
                  {.id = id, .action = "kept", .spend = {{3, 1}}, .grant = {{0, 41}, {9, 2}}}}));
    EXPECT_FALSE(store.prefs->HasKey("ledger")) << "the ledger stays out of the preferences' key space";
}

TEST(SqliteLedger, FinishingOrChangingAnActionTwiceUndoesTheWholeWrite) {
    TempDir dir;
    Store store(dir.str());
    const std::int64_t id = store.ledger->Write(Paying(3200));
    LedgerWrite finish;
    finish.ints = {{"Coins", 3450}};
    finish.rows = {{0, "sold", 3200, 3450, {{0, 41}}, {}}};
    finish.finish = id;
    store.ledger->Write(finish);
    EXPECT_THROW(store.ledger->Write(finish), std::runtime_error);
    LedgerWrite change;
    change.ints = {{"Coins", 1}};
    change.begin = PendingAction{.id = id, .action = "sold", .coins = 5};
    EXPECT_THROW(store.ledger->Write(change), std::runtime_error);

    EXPECT_EQ(store.prefs->GetInt("Coins"), 3450) << "a second payment";
    EXPECT_EQ(store.ledger->Rows().size(), 2u);
    EXPECT_TRUE(store.ledger->Pending().empty());
    // A new action never takes the id of a finished one.
    EXPECT_GT(store.ledger->Write(Paying(100)), id);
}

// A write made while the preference store holds a transaction of its own (a batch of writes
// at start) is durable all the same when the call returns: the inventory file is written
// after it, and must find it there after a stop.
TEST(SqliteLedger, AWriteInsideAnOpenTransactionIsDurableWhenItReturns) {
    TempDir dir;
    {
        Store store(dir.str());
        ASSERT_EQ(sqlite3_exec(store.prefs->connection(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        store.prefs->SetInt("Language", 1);
        store.ledger->Write(Paying(3200));
        // Still inside a transaction, as its owner left it.
        EXPECT_EQ(sqlite3_get_autocommit(store.prefs->connection()), 0);
        store.prefs->SetInt("later", 1);
        // Closed with the transaction open: what it still held is lost, as in a stop.
        store.Close();
    }
    Store store(dir.str());
    EXPECT_EQ(store.ledger->Rows().size(), 1u);
    EXPECT_EQ(store.prefs->GetInt("Coins"), 3200);
    EXPECT_FALSE(store.prefs->HasKey("later"));
}

// The write that closes an action once the inventory file holds its change waits for the next
// durable write to sync the log, and every other write, before it and after it, failed or not,
// inside a batch or not, is synced before it returns.
TEST(SqliteLedger, AWriteMadeDurableLaterIsSyncedByTheNextWrite) {
    LogSyncs syncs;
    TempDir dir;
    Store store(dir.str());
    const std::int64_t sold = store.ledger->Write(Paying(3200));
    const std::int64_t kept = store.ledger->Write(Paying(2400));
    int synced = syncs.count();
    ASSERT_GT(synced, 0) << "the log's syncs are not seen";
    LedgerWrite close;
    close.ints = {{"Coins", 3450}};
    close.rows = {{0, "sold", 3200, 3450, {{0, 41}}, {}}};
    close.finish = sold;
    close.durableLater = true;
    store.ledger->Write(close);
    EXPECT_EQ(syncs.count(), synced) << "the closing write synced the log itself";
    EXPECT_THROW(store.ledger->Write(close), std::runtime_error);
    store.prefs->SetInt("Language", 1);
    EXPECT_EQ(syncs.count(), ++synced) << "a preference written after a closing write";
    store.ledger->Write(Paying(100));
    EXPECT_EQ(syncs.count(), ++synced) << "a ledger write after a closing write that failed";

    ASSERT_EQ(sqlite3_exec(store.prefs->connection(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    close.finish = kept;
    store.ledger->Write(close);
    EXPECT_EQ(syncs.count(), ++synced) << "a closing write inside a batch commits it, durably";
    store.Close();

    Store again(dir.str());
    EXPECT_EQ(again.ledger->Pending().size(), 1u);
    EXPECT_EQ(again.prefs->GetInt("Coins"), 3450);
}

}  // namespace
}  // namespace lootline::engine
