/*
 * Checks when preference writes made during startup reach the SQLite file. Each test starts a
 * game, writes through the platform's preference store and reads the result back over a second
 * connection, which sees committed rows alone. The first frame's end, a button press and the
 * destruction of the world are the three events tested for letting the startup writes through.
 */
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>

#include "platform/preferences.h"
#include "platform/widgets.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// The stored int under `key` as another process would read it now, or -1 when it sees none.
int StoredElsewhere(const std::string& dataDir, const std::string& key) {
    // A connection of its own is the point of this helper: SQLite hides one connection's open
    // transaction from another, while the store's own GetInt also returns values that are still
    // pending.
    sqlite3* raw = nullptr;
    sqlite3_open_v2((dataDir + "/prefs.sqlite3").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // -1 covers every outcome but a found row, so the tests must store other numbers.
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    // sqlite3_close refuses a connection that still has statements, so this has to run before db
    // goes out of scope.
    sqlite3_finalize(statement);
    return value;
}

TEST(StartupWrites, AreCommittedTogetherAtTheEndOfTheFirstFrameAndLaterOnesAtOnce) {
    TestGame game;
    game.Start();
    game.Awaken();
    PreferenceStore& prefs = game.platform().prefs;
    prefs.SetInt("Coins", 1000);
    prefs.SetInt("id", 1);
    EXPECT_EQ(prefs.GetInt("Coins"), 1000) << "the game reads its own writes at once";
    EXPECT_EQ(StoredElsewhere(game.dataDir(), "Coins"), -1);

    game.Frames(1);
    EXPECT_EQ(StoredElsewhere(game.dataDir(), "Coins"), 1000);
    EXPECT_EQ(StoredElsewhere(game.dataDir(), "id"), 1);

    // No frame runs between this write and the read, so 900 is found only if the write commits by
    // itself.
    prefs.SetInt("Coins", 900);
    EXPECT_EQ(StoredElsewhere(game.dataDir(), "Coins"), 900);
}

TEST(StartupWrites, EndBeforeAPressThatComesBeforeTheFirstFrameEnds) {
    TestGame game;
    game.Start();
    auto& button = game.world->AddComponent<Button>(game.Add("Open"));
    game.Awaken();
    game.platform().prefs.SetInt("Coins", 1000);
    game.world->Press(button);
    EXPECT_EQ(StoredElsewhere(game.dataDir(), "Coins"), 1000);
    // A second write shows that the press ended the batching for good, and did not merely flush it
    // once.
    game.platform().prefs.SetInt("Coins", 850);
    EXPECT_EQ(StoredElsewhere(game.dataDir(), "Coins"), 850);
}

TEST(StartupWrites, AWorldEndedBeforeItsFirstFrameKeepsThem) {
    TestGame game;
    game.Start();
    game.Awaken();
    game.platform().prefs.SetString("Language", "RU");
    game.platform().prefs.SetInt("id", 1);
    // Nothing else happens between the writes and the read, so the commit has to come from tearing
    // the world down.
    game.world.reset();
    EXPECT_EQ(StoredElsewhere(game.dataDir(), "id"), 1);
}

}  // namespace
}  // namespace lootline::testing
