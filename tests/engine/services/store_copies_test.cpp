#include "engine/services/store_copies.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>

#include "engine/headless/headless_services.h"
#include "engine/services/capturing_log.h"
#include "engine/services/disk_files.h"
#include "platform/ledger.h"
#include "support/temp_dir.h"

namespace lootline::engine {
namespace {

// The value under `key` in a kept copy, read as the game reads a copy: without writing to it;
// -1 when the copy is missing, unsound or has no such value.
int CopyValue(const std::string& copy, const std::string& key) {
    if (!std::filesystem::exists(copy)) return -1;
    sqlite3* db = nullptr;
    sqlite3_open_v2(("file:" + copy + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                    nullptr);
    sqlite3_stmt* statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// One start of the game and what it stores: a row and the start's number.
void Start(const std::string& dir, int n, bool leaveAnActionBegun = false) {
    Services s = MakeHeadlessServices({dir, 1}, std::make_unique<CapturingLog>());
    LedgerWrite write{{{"round", n}}, {LedgerRow{0, "coins added", 0, 0, {}, {}}}, {}, 0};
    if (leaveAnActionBegun) write.begin = PendingAction{0, "coins added", 5, {}, {}};
    s.ledger->Write(write);
}

TEST(StoreCopies, EachStartKeepsACheckedCopyOfTheStoreAsItFoundItAndTheNewestThreeStay) {
    testing::TempDir dir;
    CapturingLog log;
    DiskFiles files(dir.str(), log);
    const StoreCopies copies(dir.str(), files);
    const auto copy = [&](int n) { return CopyValue(copies.CopyPath(n), "round"); };
    // A store with no row yet is nothing to go back to.
    Start(dir.str(), 1);
    EXPECT_FALSE(std::filesystem::exists(copies.CopyPath(1)));
    for (int n = 2; n <= 5; ++n) Start(dir.str(), n);
    EXPECT_EQ(copy(1), 4);
    EXPECT_EQ(copy(2), 3);
    EXPECT_EQ(copy(3), 2);
    EXPECT_FALSE(std::filesystem::exists(copies.CopyPath(4)));
    // Looking at a copy leaves nothing beside it.
    EXPECT_FALSE(std::filesystem::exists(copies.CopyPath(1) + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(copies.CopyPath(1) + "-journal"));
    ASSERT_TRUE(copies.NewestGood());
    EXPECT_EQ(copies.NewestGood()->path, copies.CopyPath(1));

    // While an action is begun and not finished, no copy is made.
    Start(dir.str(), 6, true);
    Start(dir.str(), 7);
    EXPECT_EQ(copy(1), 5);

    // A copy that does not read as sound is passed over for the next.
    std::filesystem::resize_file(copies.CopyPath(1), 100);
    ASSERT_TRUE(copies.NewestGood());
    EXPECT_EQ(copies.NewestGood()->path, copies.CopyPath(2));
}

}  // namespace
}  // namespace lootline::engine
