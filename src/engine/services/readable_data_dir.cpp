/*
 * Settles once, at construction, which folder path() names: the given one or a temporary copy that
 * lasts only as long as the object.
 */
#include "engine/services/readable_data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace lootline::engine {
namespace {

constexpr const char* kDatabase = "prefs.sqlite3";

bool Writable(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace

ReadableDataDir::ReadableDataDir(const std::string& dataDir) : path_(dataDir) {
    namespace fs = std::filesystem;
    const fs::path database = fs::path(dataDir) / kDatabase;
    // A database that does not exist yet needs no copy, so a writable folder is enough.
    if (Writable(dataDir) && (!fs::exists(database) || Writable(database))) return;
    std::string folder = (fs::temp_directory_path() / "lootline-read-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder to read " + dataDir + " from");
    copy_ = path_ = folder;
    try {
        // The log holds commits not yet in the main file; "-shm" is left out because SQLite
        // rebuilds it from the log.
        for (const char* side : {"", "-wal"}) {
            const fs::path from = database.string() + side;
            const fs::path to = fs::path(folder) / (std::string(kDatabase) + side);
            if (!fs::exists(from)) continue;
            fs::copy_file(from, to);
            // copy_file carries the source's mode over, so a read-only store would give a
            // read-only copy.
            fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write);
        }
    } catch (const fs::filesystem_error& e) {
        // A constructor that throws gets no destructor call, so the folder must go here.
        fs::remove_all(folder);
        throw std::runtime_error(database.string() + ": cannot be read: " + e.code().message());
    }
}

ReadableDataDir::~ReadableDataDir() {
    if (copy_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(copy_, ignored);
}

}  // namespace lootline::engine
