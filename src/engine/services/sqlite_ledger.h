#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ledger.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lootline::engine {

// The ledger in the preference store's own database: table `ledger` holds one row per change,
// table `pending` the actions begun and not finished. Neither touches the key space of
// `prefs`; a write's integer preferences go to `prefs` in the same transaction. Item lists
// are kept as text, "saveId:itemIndex" separated by blanks, so that the tables read plainly
// in any SQLite browser.
class SqliteLedger : public Ledger {
public:
    // `db` is the preference store's open connection; it must outlive the ledger. Throws
    // std::runtime_error naming `path` when the tables cannot be made. Rows are written at
    // `fixedTime` when given (pictures that repeat exactly), else at the moment of writing.
    SqliteLedger(sqlite3* db, std::string path, std::optional<std::int64_t> fixedTime = std::nullopt);
    // The ledger's tables, made when missing; a new store makes them with its file.
    static const char* const kTables;
    ~SqliteLedger() override;

    std::int64_t Write(const LedgerWrite& write) override;
    std::vector<PendingAction> Pending() override;
    std::vector<LedgerRow> Rows() override;
    std::int64_t RowCount() override;

private:
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void AddSubjectColumn();
    void Step(sqlite3_stmt* statement, const char* what);
    std::int64_t WriteInside(const LedgerWrite& write);
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* db_;
    std::string path_;
    std::optional<std::int64_t> fixedTime_;
    Statement setInt_;
    Statement setString_;
    Statement addRow_;
    Statement addPending_;
    Statement replacePending_;
    Statement closePending_;
    // Read before and after every action, so prepared once.
    Statement readPending_;
};

}  // namespace lootline::engine
