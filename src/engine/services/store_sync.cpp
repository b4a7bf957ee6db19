/*
 * Syncs a database's file in the Emscripten build, and does nothing in others.
 */
#include "engine/services/store_sync.h"

#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#endif

namespace lootline::engine {

#ifdef __EMSCRIPTEN__
void SyncStore(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    // SQLite gives no file name for an in-memory or temporary database.
    if (!file || !*file) return;
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced)
        throw std::runtime_error(std::string("cannot keep what was written to '") + file +
                                 "': " + std::strerror(error));
}
#else
void SyncStore(sqlite3*) {}
#endif

}  // namespace lootline::engine
