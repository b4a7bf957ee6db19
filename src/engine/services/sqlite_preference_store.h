#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lootline::engine {

// SQLite calls the store's file damaged: it is not a database, or a page of it does not read.
struct DamagedStoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The preference store in an SQLite file, "prefs.sqlite3" in the data directory, one row
// per key with the type it was written with. Every write is its own committed, synced
// transaction, so a value survives a crash as soon as the call has returned; inside a batch
// the writes are one transaction, committed and synced when the batch ends.
class SqlitePreferenceStore : public PreferenceBackend {
public:
    // Opens or creates the store in `dataDir` (created if missing); throws std::runtime_error
    // naming the file when it cannot be opened, or cannot be written. `moreTables`, the
    // CREATE TABLE IF NOT EXISTS statements of others that keep their tables in the same file
    // (the ledger), are made with a new file, so that it is whole from the start.
    explicit SqlitePreferenceStore(const std::string& dataDir, std::string_view moreTables = {});
    // The store held in memory, filled from the kept copy `copyFile`, that stands for the one at
    // `path` until it is written there (WriteCopy); nothing it stores outlives it but by that.
    // Throws std::runtime_error naming the copy when it cannot be read.
    struct InMemory {
        std::string copyFile;
    };
    SqlitePreferenceStore(const std::string& path, const InMemory& from);
    ~SqlitePreferenceStore() override;

    std::int32_t GetInt(std::string_view key) override;
    float GetFloat(std::string_view key) override;
    std::string GetString(std::string_view key) override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) override;

    void BeginBatch() override;
    void EndBatch() override;

    // Writes the whole store, every table in it, as one consistent snapshot to `file` (replaced
    // if there), checks it as SQLite reads it and syncs it; throws std::runtime_error, removing
    // what it wrote, when any step fails. The copy keeps no log beside it.
    void WriteCopy(const std::string& file) const;

    // The database file's path.
    const std::string& path() const { return path_; }
    // The open database, for the ledger that keeps its tables in the same file.
    sqlite3* connection() const { return db_.get(); }

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    void UseWal();
    void PrepareStatements();
    void PlaceNewFile(std::string_view moreTables);
    void CheckWritable();
    [[noreturn]] void RefuseDamaged(const std::string& reason) const;
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    // Calls `read` with the select statement on the key's row, if the key holds a value of
    // that type.
    template <class Read>
    void Lookup(std::string_view key, const char* type, Read&& read);
    // Runs the upsert; `bindValue` binds parameter 3 and gives SQLite's result code.
    template <class Bind>
    void Write(std::string_view key, const char* type, Bind&& bindValue);
    [[noreturn]] void Fail(const std::string& what) const;

    std::string path_;
    // Declared first so that it is closed after the statements are finalised.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement select_;
    Statement upsert_;
    Statement has_;
    bool batch_ = false;
};

}  // namespace lootline::engine
