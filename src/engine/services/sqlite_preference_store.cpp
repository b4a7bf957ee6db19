#include "engine/services/sqlite_preference_store.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/services/store_sync.h"

namespace lootline::engine {
namespace {

// Binds without copying: every statement is reset before the call that bound it returns.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL, not as "".
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Leaves the statement ready for its next use however the call ends.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

constexpr const char* kPrefsTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL);";

// Only where the C library can move a file to a name without replacing what is there (the
// browser build's cannot).
#ifdef RENAME_NOREPLACE
// Anything under that name, or a name that cannot be looked at, counts as there.
bool Taken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

bool SyncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    return synced;
}

// Builds a store's first file at `path`: no journal and no syncs while it is made, since
// nobody sees it yet, and left in WAL mode.
bool BuildFile(const std::string& path, std::string_view tables) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
    if (rc != SQLITE_OK) return false;
    const std::string script = "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN; " +
                               std::string(tables) + " COMMIT; PRAGMA journal_mode = WAL;";
    return sqlite3_exec(db.get(), script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}
#endif

}  // namespace

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& dataDir, std::string_view moreTables)
    : path_((std::filesystem::path(dataDir) / "prefs.sqlite3").string()) {
    std::error_code ignored;  // a directory that cannot be made shows up as the open failing
    std::filesystem::create_directories(dataDir, ignored);
    PlaceNewFile(moreTables);

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (rc != SQLITE_OK) Fail("cannot open the preference store");
    CheckWritable();

    UseWal();
    PrepareStatements();
    // Opening may have replayed a log, and a new file has its tables now.
    SyncStore(db_.get());
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path, const InMemory& from) : path_(path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (rc != SQLITE_OK) Fail("cannot open the preference store in memory");
    sqlite3* copy = nullptr;
    const int opened = sqlite3_open_v2(("file:" + from.copyFile + "?immutable=1").c_str(), &copy,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> source(copy, &sqlite3_close_v2);
    sqlite3_backup* backup =
        opened == SQLITE_OK ? sqlite3_backup_init(db_.get(), "main", source.get(), "main") : nullptr;
    const bool filled = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    if (backup) sqlite3_backup_finish(backup);
    if (!filled)
        throw std::runtime_error("kept copy '" + from.copyFile +
                                 "' cannot be read: " + (copy ? sqlite3_errmsg(copy) : "out of memory"));
    PrepareStatements();
}

void SqlitePreferenceStore::UseWal() {
    {
        Statement mode = Prepare("PRAGMA journal_mode = WAL");
        if (sqlite3_step(mode.get()) != SQLITE_ROW) Fail("cannot open the preference store");
        const auto* got = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
        if (!got || std::string_view(got) != "wal") {
            throw std::runtime_error("preference store '" + path_ +
                                     "': cannot switch to WAL journal mode (got '" + (got ? got : "") + "')");
        }
    }
    // In WAL mode NORMAL syncs only at checkpoints, so a power cut could take back writes
    // whose calls had returned; FULL syncs the log at every commit, which the game relies
    // on: a spent coin or a redeemed promo code must stay spent.
    Execute("PRAGMA synchronous = FULL");
    // The ledger only grows, and the game writes its newest rows and reads the few it keeps
    // pending: the pages it touches again are a few dozen. SQLite would otherwise keep every page
    // it met, up to 2 MB, so that a long session's memory grew with its ledger.
    Execute("PRAGMA cache_size = -128");
}

void SqlitePreferenceStore::PrepareStatements() {
    Execute(kPrefsTable);
    select_ = Prepare("SELECT value FROM prefs WHERE key = ?1 AND type = ?2");
    upsert_ = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    has_ = Prepare("SELECT 1 FROM prefs WHERE key = ?1");
}

// A batch still open is committed: a world torn down before its first frame ended has written
// its start-up defaults like any other.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (!batch_ || sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    try {
        SyncStore(db_.get());
    } catch (const std::exception&) {
        // Nobody is left to tell; the commit stands, as a stop right after it would leave it.
    }
}

void SqlitePreferenceStore::BeginBatch() {
    if (batch_) return;
    Execute("BEGIN IMMEDIATE");
    batch_ = true;
}

void SqlitePreferenceStore::EndBatch() {
    if (!batch_) return;
    batch_ = false;
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        SyncStore(db_.get());
        return;
    }
    const std::string reason = sqlite3_errmsg(db_.get());
    // Out of the transaction whatever happened, so that later writes are durable one by one.
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error("preference store '" + path_ + "': cannot commit the batched writes: " + reason);
}

// Made in place, a new store would cost a dozen syncs before the first value is stored: the
// switch to WAL through a rollback journal, then every table its own transaction. Built aside
// instead, it costs one, and the log's first commit syncs the folder that now names it. The
// move never replaces a store that another copy of the game made meanwhile. Only a folder with
// no trace of a store is taken this way: a log or journal left by a store that was removed is
// for SQLite to deal with, as it does when it makes the file itself. Whatever fails here leaves
// the making to that ordinary road, which reports the reason.
void SqlitePreferenceStore::PlaceNewFile(std::string_view moreTables) {
#ifdef RENAME_NOREPLACE
    for (const char* side : {"", "-wal", "-shm", "-journal"}) {
        if (Taken(path_ + side)) return;
    }
    const std::string building = path_ + ".tmp-" + std::to_string(::getpid()) + "-0";
    ::unlink(building.c_str());  // left by a stopped process that had this one's number
    const bool built =
        BuildFile(building, std::string(kPrefsTable) + std::string(moreTables)) && SyncFile(building) &&
        ::renameat2(AT_FDCWD, building.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) == 0;
    if (!built) {
        for (const char* side : {"", "-wal", "-shm", "-journal"}) ::unlink((building + side).c_str());
    }
#else
    (void)moreTables;
#endif
}

void SqlitePreferenceStore::CheckWritable() {
    // SQLite opens a file it may not write read-only without a word, and the game would then
    // start and lose everything it stores; so the store is refused at once. Taking the write
    // lock also needs the log files beside it, and so a folder the game may write in.
    const auto refuse = [&](const std::string& reason) {
        throw std::runtime_error("preference store '" + path_ + "' cannot be written (" + reason +
                                 "): the game would keep none of its coins, items or settings; make the "
                                 "file and its folder writable");
    };
    if (sqlite3_db_readonly(db_.get(), "main") == 1) refuse("it is open for reading only");
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int code = sqlite3_errcode(db_.get());
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) RefuseDamaged(sqlite3_errmsg(db_.get()));
        refuse(sqlite3_errmsg(db_.get()));
    }
    Execute("ROLLBACK");
    // Some damage shows only where a page is read: the whole file is looked at once, before the
    // game writes anything over it.
    Statement check = Prepare("PRAGMA quick_check");
    const int rc = sqlite3_step(check.get());
    const auto* verdict =
        rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)) : nullptr;
    if (!verdict || std::string_view(verdict) != "ok")
        RefuseDamaged(verdict ? verdict : sqlite3_errmsg(db_.get()));
}

// A damaged store is not a matter of permissions: the advice is to keep it and bring the
// progress back from a save, never to write over it.
void SqlitePreferenceStore::RefuseDamaged(const std::string& verdict) const {
    // SQLite's verdict may run to many lines; the first says enough.
    std::string reason =
        verdict.substr(0, verdict.find('\n', verdict.starts_with("***") ? verdict.find('\n') + 1 : 0));
    if (reason.starts_with("***")) reason.erase(0, reason.find('\n') + 1);
    throw DamagedStoreError("preference store '" + path_ + "' is damaged (" + reason +
                            "): the game does not write over it, so it is kept as it is; bring your "
                            "progress back from a save with 'lootline import FILE' (an export, or a "
                            "progress-before-import file beside it), or move the file away to start anew");
}

// SQLite's online backup copies the pages as one read transaction sees them, so the copy is
// whole even when the log holds the latest commits. Written without a journal (nobody reads the
// file until it is complete and checked), then left in rollback mode so that reading it later
// makes no files beside it.
void SqlitePreferenceStore::WriteCopy(const std::string& file) const {
    std::remove(file.c_str());
    std::string failure;
    {
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> copy(raw, &sqlite3_close_v2);
        const auto run = [&](const char* sql) {
            if (failure.empty() && sqlite3_exec(copy.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                failure = sqlite3_errmsg(copy.get());
        };
        if (rc != SQLITE_OK) failure = raw ? sqlite3_errmsg(raw) : "out of memory";
        run("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        if (failure.empty()) {
            sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db_.get(), "main");
            const bool done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            if (backup) sqlite3_backup_finish(backup);
            if (!done) failure = sqlite3_errmsg(copy.get());
        }
        run("PRAGMA journal_mode = DELETE");
        if (failure.empty()) {
            sqlite3_stmt* check = nullptr;
            sqlite3_prepare_v2(copy.get(), "PRAGMA quick_check", -1, &check, nullptr);
            const bool ok =
                check && sqlite3_step(check) == SQLITE_ROW &&
                std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
            sqlite3_finalize(check);
            if (!ok) failure = "the copy does not pass SQLite's check";
        }
    }
    if (failure.empty()) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) failure = std::strerror(errno);
        if (fd >= 0) ::close(fd);
    }
    if (failure.empty()) return;
    for (const char* side : {"", "-wal", "-shm"}) std::remove((file + side).c_str());
    throw std::runtime_error("preference store '" + path_ + "': cannot write a copy to '" + file +
                             "': " + failure);
}

void SqlitePreferenceStore::Fail(const std::string& what) const {
    const char* reason = db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
    throw std::runtime_error("preference store '" + path_ + "': " + what + ": " + reason);
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail(std::string("cannot prepare \"") + sql + "\"");
    return Statement(statement);
}

void SqlitePreferenceStore::Execute(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(std::string("cannot run \"") + sql + "\"");
}

template <class Read>
void SqlitePreferenceStore::Lookup(std::string_view key, const char* type, Read&& read) {
    sqlite3_stmt* s = select_.get();
    ResetOnExit reset{s};
    if (BindText(s, 1, key) != SQLITE_OK || BindText(s, 2, type) != SQLITE_OK)
        Fail("cannot read key '" + std::string(key) + "'");
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        read(s);
    } else if (rc != SQLITE_DONE) {
        Fail("cannot read key '" + std::string(key) + "'");
    }
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key) {
    std::int32_t value = 0;
    Lookup(key, "int",
           [&](sqlite3_stmt* s) { value = static_cast<std::int32_t>(sqlite3_column_int64(s, 0)); });
    return value;
}

float SqlitePreferenceStore::GetFloat(std::string_view key) {
    float value = 0.0f;
    Lookup(key, "float", [&](sqlite3_stmt* s) { value = static_cast<float>(sqlite3_column_double(s, 0)); });
    return value;
}

std::string SqlitePreferenceStore::GetString(std::string_view key) {
    std::string value;
    Lookup(key, "string", [&](sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (text) value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
    return value;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    sqlite3_stmt* s = has_.get();
    ResetOnExit reset{s};
    if (BindText(s, 1, key) != SQLITE_OK) Fail("cannot look up key '" + std::string(key) + "'");
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot look up key '" + std::string(key) + "'");
    return rc == SQLITE_ROW;
}

template <class Bind>
void SqlitePreferenceStore::Write(std::string_view key, const char* type, Bind&& bindValue) {
    sqlite3_stmt* s = upsert_.get();
    ResetOnExit reset{s};
    if (BindText(s, 1, key) != SQLITE_OK || BindText(s, 2, type) != SQLITE_OK || bindValue(s) != SQLITE_OK ||
        sqlite3_step(s) != SQLITE_DONE) {
        Fail("cannot write key '" + std::string(key) + "'");
    }
    if (!batch_) SyncStore(db_.get());
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, "int", [&](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 3, value); });
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL, which the table refuses; say so plainly instead.
    if (std::isnan(value))
        throw std::invalid_argument("preference store '" + path_ + "': cannot store NaN under key '" +
                                    std::string(key) + "'");
    // Widening to double is exact, so the value reads back bit for bit.
    Write(key, "float", [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, "string", [&](sqlite3_stmt* s) { return BindText(s, 3, value); });
}

}  // namespace lootline::engine
