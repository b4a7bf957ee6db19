#include "engine/services/store_copies.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/services/sqlite_preference_store.h"

namespace lootline::engine {
namespace {

constexpr const char* kSides[] = {"", "-wal", "-shm"};

bool Present(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

void Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw std::runtime_error("cannot move '" + from + "' to '" + to + "': " + std::strerror(errno));
}

std::optional<std::int64_t> WriteTimeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::int64_t>(info.st_mtime);
}

// Read as the game would read it, and never written: opened immutable, so that looking makes
// no file beside it.
bool Sound(const std::string& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                    nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
    const auto first = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            value = text ? text : "";
        }
        sqlite3_finalize(statement);
        return value;
    };
    return db && first("PRAGMA quick_check") == "ok" &&
           first("SELECT group_concat(name, ',') FROM pragma_table_info('prefs')") == "key,type,value";
}

}  // namespace

std::string StoreCopies::Store() const { return dataDir_ + "/prefs.sqlite3"; }

std::string StoreCopies::CopyPath(int n) const { return Store() + "." + std::to_string(n); }

void StoreCopies::SyncFolder() const {
    const int fd = ::open(dataDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced)
        throw std::runtime_error("cannot sync the folder '" + dataDir_ + "': " + std::strerror(error));
}

bool StoreCopies::Keep(const SqlitePreferenceStore& store, Ledger& ledger) const {
    if (ledger.RowCount() == 0 || !ledger.Pending().empty()) return false;
    // Named as every interrupted write of the game is, so that the next start removes what a
    // stop left of it.
    const std::string aside = CopyPath(1) + ".tmp-" + std::to_string(::getpid()) + "-0";
    store.WriteCopy(aside);
    try {
        for (int n = kCopies - 1; n >= 1; --n) {
            if (Present(CopyPath(n))) Move(CopyPath(n), CopyPath(n + 1));
        }
        Move(aside, CopyPath(1));
        SyncFolder();
    } catch (...) {
        std::remove(aside.c_str());
        throw;
    }
    return true;
}

std::optional<StoreCopies::Copy> StoreCopies::NewestGood() const {
    for (int n = 1; n <= kCopies; ++n) {
        if (Present(CopyPath(n)) && Sound(CopyPath(n))) return Copy{CopyPath(n), WriteTimeOf(CopyPath(n))};
    }
    return std::nullopt;
}

namespace {
constexpr const char* kGoingBack = ".going-back";
constexpr const char* kRestoring = ".restoring";
}  // namespace

// The copy is written whole beside the store first; the mark naming where the damaged store
// goes is the moment the change takes effect; then the damaged store and its log leave, and the
// copy takes the store's name. The log must leave first: it would be replayed over the copy.
std::string StoreCopies::GoBack(const SqlitePreferenceStore& copy) const {
    FinishGoingBack();
    std::string keptAs;
    for (int n = 1; keptAs.empty() || Present(keptAs); ++n)
        keptAs = Store() + ".damaged-" + std::to_string(n);
    copy.WriteCopy(Store() + kRestoring);
    SyncFolder();
    files_.WriteAllText(Store() + kGoingBack, keptAs);
    FinishGoingBack();
    return keptAs;
}

bool StoreCopies::FinishGoingBack() const {
    const std::string mark = Store() + kGoingBack;
    const std::string restoring = Store() + kRestoring;
    if (!Present(mark)) {
        // Written aside before the mark: the going back never took effect.
        if (Present(restoring)) std::remove(restoring.c_str());
        return false;
    }
    // Until the copy has the store's name, what has it is the damaged store.
    if (Present(restoring)) {
        const std::string keptAs = files_.ReadAllText(mark);
        for (const char* side : kSides) {
            if (Present(Store() + side)) Move(Store() + side, keptAs + side);
        }
        Move(restoring, Store());
        SyncFolder();
    }
    std::remove(mark.c_str());
    SyncFolder();
    return true;
}

}  // namespace lootline::engine
