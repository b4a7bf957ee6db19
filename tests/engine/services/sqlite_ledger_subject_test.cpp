// The case a row names, kept across a reopen, and a ledger made before rows named one.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

#include "../../support/temp_dir.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"

namespace lootline::engine {
namespace {

using lootline::testing::TempDir;

// Starts from a table without the subject column, adds a row that has a subject, and reads both
// back from a freshly opened store.
TEST(SqliteLedger, ARowKeepsItsCaseAndAnOlderLedgerGainsTheColumnEmpty) {
    TempDir dir;
    {
        // A ledger as the first version wrote it, with one row.
        SqlitePreferenceStore prefs(dir.str());
        // The table is made by hand through the store's own connection, so the ledger opened next
        // finds it already there in the old shape.
        ASSERT_EQ(
            sqlite3_exec(prefs.connection(),
                         "CREATE TABLE ledger(seq INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, "
                         "action TEXT NOT NULL, coins_before INTEGER NOT NULL, coins_after INTEGER NOT NULL, "
                         "spent TEXT NOT NULL, granted TEXT NOT NULL);"
                         "INSERT INTO ledger(time, action, coins_before, coins_after, spent, granted) "
                         "VALUES(1, 'case bought', 4000, 3200, '', '')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
    {
        SqlitePreferenceStore prefs(dir.str());
        // Declared after the store, so it is destroyed first, while the connection it uses is
        // still open.
        SqliteLedger ledger(prefs.connection(), prefs.path());
        LedgerWrite write;
        // The last field is the subject. The coins are equal before and after, since this row
        // grants an item without a payment.
        write.rows = {{0, "item won", 3200, 3200, {}, {{0, 41}}, "Dock Crate"}};
        ledger.Write(write);
    }
    SqlitePreferenceStore prefs(dir.str());
    // Read in a third session, so the values come from the file.
    const auto rows = SqliteLedger(prefs.connection(), prefs.path()).Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].action, "case bought");
    // The old row reads as an empty subject and keeps its other values.
    EXPECT_EQ(rows[0].subject, "");
    EXPECT_EQ(rows[1].subject, "Dock Crate");
    EXPECT_EQ(rows[1].granted, (std::vector<LedgerItem>{{0, 41}}));
}

}  // namespace
}  // namespace lootline::engine
