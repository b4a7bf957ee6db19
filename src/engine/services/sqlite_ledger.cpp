#include "engine/services/sqlite_ledger.h"

#include <charconv>
#include <ctime>
#include <sqlite3.h>
#include <stdexcept>
#include <string_view>

#include "engine/services/store_sync.h"

namespace lootline::engine {
namespace {

// Two items with save ids 12 and 13 and item indexes 3 and 5 become "12:3 13:5". An empty list
// becomes an empty string, not NULL, which the NOT NULL columns accept.
std::string ItemsText(const std::vector<LedgerItem>& items) {
    std::string text;
    for (const LedgerItem& item : items) {
        if (!text.empty()) text += ' ';
        text += std::to_string(item.idSaveItems) + ':' + std::to_string(item.idItems);
    }
    return text;
}

// Reads back what ItemsText wrote. In "12:3 13:5" the first number stops at the colon, the second
// at the blank, and the blank is skipped before the next pair. NULL or empty text gives an empty
// list; a missing number or colon throws rather than dropping items.
std::vector<LedgerItem> ItemsOf(sqlite3_stmt* s, int column) {
    std::vector<LedgerItem> items;
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    if (!data) return items;
    const char* at = data;
    // The length is asked for after sqlite3_column_text, so it counts the bytes of that same UTF-8
    // text.
    const char* end = data + sqlite3_column_bytes(s, column);
    while (at < end) {
        LedgerItem item;
        auto read = std::from_chars(at, end, item.idSaveItems);
        if (read.ec != std::errc{} || read.ptr == end || *read.ptr != ':')
            throw std::runtime_error("ledger: a damaged item list \"" + std::string(data, end) + "\"");
        read = std::from_chars(read.ptr + 1, end, item.idItems);
        if (read.ec != std::errc{})
            throw std::runtime_error("ledger: a damaged item list \"" + std::string(data, end) + "\"");
        items.push_back(item);
        at = read.ptr;
        while (at < end && *at == ' ') ++at;
    }
    return items;
}

// The length comes from SQLite rather than from a terminator, so text with a zero byte inside is
// read whole. NULL reads as an empty string.
std::string TextOf(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

int Bind(sqlite3_stmt* s, int index, const std::string& text) {
    return sqlite3_bind_text64(s, index, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// In the browser the sync after a write is what writes the save through to IndexedDB, and a
// tab is closed far more often than a computer loses power: there every write is durable at once.
#ifdef __EMSCRIPTEN__
constexpr bool kSyncsLater = false;
#else
constexpr bool kSyncsLater = true;
#endif

// Makes a shared statement ready for its next use, also when a step throws. Without the reset the
// next bind would be refused as misuse; clearing the bindings keeps one row's values out of the
// next.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

void SqliteLedger::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// AUTOINCREMENT, so that an action's id is never given again once it was finished.
const char* const SqliteLedger::kTables =
    "CREATE TABLE IF NOT EXISTS ledger(seq INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, "
    "action TEXT NOT NULL, coins_before INTEGER NOT NULL, coins_after INTEGER NOT NULL, "
    "spent TEXT NOT NULL, granted TEXT NOT NULL, subject TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS pending(id INTEGER PRIMARY KEY AUTOINCREMENT, action TEXT NOT NULL, "
    "coins INTEGER NOT NULL, spend TEXT NOT NULL, grant_ TEXT NOT NULL);";

SqliteLedger::SqliteLedger(sqlite3* db, std::string path, std::optional<std::int64_t> fixedTime)
    : db_(db), path_(std::move(path)), fixedTime_(fixedTime) {
    Execute(kTables);
    AddSubjectColumn();
    setInt_ = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, 'int', ?2) "
        "ON CONFLICT(key) DO UPDATE SET type = 'int', value = excluded.value");
    setString_ = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, 'string', ?2) "
        "ON CONFLICT(key) DO UPDATE SET type = 'string', value = excluded.value");
    addRow_ = Prepare(
        "INSERT INTO ledger(time, action, coins_before, coins_after, spent, granted, subject) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    addPending_ = Prepare("INSERT INTO pending(action, coins, spend, grant_) VALUES(?1, ?2, ?3, ?4)");
    replacePending_ =
        Prepare("UPDATE pending SET action = ?1, coins = ?2, spend = ?3, grant_ = ?4 WHERE id = ?5");
    closePending_ = Prepare("DELETE FROM pending WHERE id = ?1");
    readPending_ = Prepare("SELECT id, action, coins, spend, grant_ FROM pending ORDER BY id");
    SyncStore(db_);
}

SqliteLedger::~SqliteLedger() = default;

// The message is built before the stack unwinds, so SQLite's error text is taken before
// ResetOnExit touches the statement.
void SqliteLedger::Fail(const std::string& what) const {
    throw std::runtime_error("ledger in '" + path_ + "': " + what + ": " + sqlite3_errmsg(db_));
}

SqliteLedger::Statement SqliteLedger::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves the pointer null, so there is nothing to finalise when Fail throws.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail(std::string("cannot prepare \"") + sql + "\"");
    return Statement(statement);
}

void SqliteLedger::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(std::string("cannot run \"") + sql + "\"");
}

// A ledger made before rows named their case gains the column, empty in its old rows.
void SqliteLedger::AddSubjectColumn() {
    Statement columns = Prepare("SELECT 1 FROM pragma_table_info('ledger') WHERE name = 'subject'");
    const int rc = sqlite3_step(columns.get());
    if (rc == SQLITE_ROW) return;
    if (rc != SQLITE_DONE) Fail("cannot read the ledger's columns");
    // SQLite adds a NOT NULL column only with a non-null default, which also fills the old rows.
    Execute("ALTER TABLE ledger ADD COLUMN subject TEXT NOT NULL DEFAULT ''");
}

// For statements that return no rows: anything but SQLITE_DONE, even a row, counts as failure.
void SqliteLedger::Step(sqlite3_stmt* statement, const char* what) {
    if (sqlite3_step(statement) != SQLITE_DONE) Fail(what);
}

// A savepoint rather than BEGIN, so that a write made while the preference store holds a
// transaction of its own (a batch of writes) is still all or nothing. That transaction is then
// committed with it and opened again: the caller writes the inventory file next, and a stop
// after that must find this write in place.
std::int64_t SqliteLedger::Write(const LedgerWrite& write) {
    const bool joined = sqlite3_get_autocommit(db_) == 0;
    // In WAL mode a commit at NORMAL is not synced, and the next one at FULL syncs the log with
    // it in place. SQLite takes a new level only outside a transaction: a write joined to a batch
    // is durable with it.
    const bool later = kSyncsLater && write.durableLater && !joined;
    // NOTE: the level is set as the pragma is prepared, so it is run anew each time.
    if (later) Execute("PRAGMA synchronous = NORMAL");
    // Setting a level cannot fail on an open connection but for want of memory.
    struct SyncAgain {
        sqlite3* db;
        ~SyncAgain() {
            if (db) sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        }
    } syncAgain{later ? db_ : nullptr};
    Execute("SAVEPOINT ledger_write");
    std::int64_t id = 0;
    try {
        id = WriteInside(write);
        Execute("RELEASE ledger_write");
        if (joined) Execute("COMMIT; BEGIN");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK TO ledger_write; RELEASE ledger_write", nullptr, nullptr, nullptr);
        throw;
    }
    SyncStore(db_);
    return id;
}

std::int64_t SqliteLedger::WriteInside(const LedgerWrite& write) {
    for (const auto& [key, value] : write.ints) {
        sqlite3_stmt* s = setInt_.get();
        ResetOnExit reset{s};
        if (Bind(s, 1, key) != SQLITE_OK || sqlite3_bind_int64(s, 2, value) != SQLITE_OK)
            Fail("cannot write key '" + key + "'");
        Step(s, "cannot write a preference");
    }
    for (const auto& [key, value] : write.strings) {
        sqlite3_stmt* s = setString_.get();
        ResetOnExit reset{s};
        if (Bind(s, 1, key) != SQLITE_OK || Bind(s, 2, value) != SQLITE_OK)
            Fail("cannot write key '" + key + "'");
        Step(s, "cannot write a preference");
    }
    const std::int64_t now = fixedTime_.value_or(static_cast<std::int64_t>(std::time(nullptr)));
    for (const LedgerRow& row : write.rows) {
        sqlite3_stmt* s = addRow_.get();
        ResetOnExit reset{s};
        sqlite3_bind_int64(s, 1, now);
        Bind(s, 2, row.action);
        sqlite3_bind_int64(s, 3, row.coinsBefore);
        sqlite3_bind_int64(s, 4, row.coinsAfter);
        Bind(s, 5, ItemsText(row.spent));
        Bind(s, 6, ItemsText(row.granted));
        Bind(s, 7, row.subject);
        Step(s, "cannot add a row");
    }
    std::int64_t id = 0;
    if (write.begin) {
        const PendingAction& p = *write.begin;
        sqlite3_stmt* s = (p.id == 0 ? addPending_ : replacePending_).get();
        ResetOnExit reset{s};
        Bind(s, 1, p.action);
        sqlite3_bind_int64(s, 2, p.coins);
        Bind(s, 3, ItemsText(p.spend));
        Bind(s, 4, ItemsText(p.grant));
        if (p.id != 0) sqlite3_bind_int64(s, 5, p.id);
        Step(s, "cannot write a pending action");
        // Changing an action that was finished meanwhile would begin it a second time.
        if (p.id != 0 && sqlite3_changes(db_) != 1)
            throw std::runtime_error("ledger: pending action " + std::to_string(p.id) +
                                     " is finished already");
        id = p.id != 0 ? p.id : sqlite3_last_insert_rowid(db_);
    }
    if (write.finish != 0) {
        sqlite3_stmt* s = closePending_.get();
        ResetOnExit reset{s};
        sqlite3_bind_int64(s, 1, write.finish);
        Step(s, "cannot finish a pending action");
        // The one guard against finishing, and so paying, twice: the whole write is undone.
        if (sqlite3_changes(db_) != 1)
            throw std::runtime_error("ledger: pending action " + std::to_string(write.finish) +
                                     " is finished already");
    }
    return id;
}

std::vector<PendingAction> SqliteLedger::Pending() {
    sqlite3_stmt* s = readPending_.get();
    ResetOnExit reset{s};
    std::vector<PendingAction> actions;
    int rc = 0;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        PendingAction& p = actions.emplace_back();
        p.id = sqlite3_column_int64(s, 0);
        p.action = TextOf(s, 1);
        p.coins = static_cast<std::int32_t>(sqlite3_column_int64(s, 2));
        p.spend = ItemsOf(s, 3);
        p.grant = ItemsOf(s, 4);
    }
    if (rc != SQLITE_DONE) Fail("cannot read the pending actions");
    return actions;
}

// Ordered by seq rather than time, so rows stay in the order written even if the clock was set
// back.
std::vector<LedgerRow> SqliteLedger::Rows() {
    Statement s = Prepare(
        "SELECT time, action, coins_before, coins_after, spent, granted, subject FROM ledger ORDER BY seq");
    std::vector<LedgerRow> rows;
    int rc = 0;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        LedgerRow& r = rows.emplace_back();
        r.time = sqlite3_column_int64(s.get(), 0);
        r.action = TextOf(s.get(), 1);
        r.coinsBefore = static_cast<std::int32_t>(sqlite3_column_int64(s.get(), 2));
        r.coinsAfter = static_cast<std::int32_t>(sqlite3_column_int64(s.get(), 3));
        r.spent = ItemsOf(s.get(), 4);
        r.granted = ItemsOf(s.get(), 5);
        r.subject = TextOf(s.get(), 6);
    }
    if (rc != SQLITE_DONE) Fail("cannot read the ledger");
    return rows;
}

std::int64_t SqliteLedger::RowCount() {
    Statement s = Prepare("SELECT count(*) FROM ledger");
    // count(*) gives one row even for an empty table, so no row here means an error.
    if (sqlite3_step(s.get()) != SQLITE_ROW) Fail("cannot count the ledger's rows");
    return sqlite3_column_int64(s.get(), 0);
}

}  // namespace lootline::engine
