#pragma once

#include <string>

namespace lootline::engine {

// The folder to read a player's database from without changing it. SQLite writes beside a
// store in WAL mode even to read it, and the game's store refuses a folder it cannot write; so
// where the folder or the store cannot be written, the database and its log are copied into a
// folder of their own, which goes with this. A command that only reads can then read a
// read-only folder.
class ReadableDataDir {
public:
    explicit ReadableDataDir(const std::string& dataDir);
    ~ReadableDataDir();
    ReadableDataDir(const ReadableDataDir&) = delete;
    ReadableDataDir& operator=(const ReadableDataDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string copy_;  // empty when the folder is read in place
};

}  // namespace lootline::engine
