/*
 * Runs the preference store against real files in a temporary folder. Values go in through the
 * store's setters and come back by up to three routes: the same object, a second store opened on
 * the same folder, and a separate read-only SQLite connection that shows what the file itself
 * holds. Other tests first put the folder into a bad state, with a leftover log, foreign text,
 * missing permissions or overwritten bytes, and then check what the constructor does with it.
 * Inner scopes matter throughout: they close one store before its file is altered or opened again.
 */
#include "engine/services/sqlite_preference_store.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "../../support/temp_dir.h"

namespace lootline::engine {
namespace {

using lootline::testing::TempDir;

// WriteAll and ExpectAll build their keys from positions in these three tables, so an entry added
// here is written and checked without other changes.
const std::vector<std::int32_t> kInts = {std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max(), 0, -1, 1};
// min() is the smallest normal value and denorm_min() the smallest subnormal, so a store that
// flushed tiny numbers to zero would fail. NaN is left out because SetFloat refuses it, as a later
// test checks.
const std::vector<float> kFloats = {std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::min(),
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::infinity(),
                                    -0.0f,
                                    0.1f,
                                    0.75f};
// The length 10 (3 + 1 + 6 bytes) is needed: built from the bare literal, the string would stop at
// the zero byte and hold just "nul".
const std::vector<std::string> kStrings = {"", "true", "RU", "ПРОМОКОД", std::string("nul\0inside", 10)};

// Every value of the tables under keys "int0", "float3", "string1"...
void WriteAll(PreferenceStore& prefs) {
    for (std::size_t i = 0; i < kInts.size(); ++i) prefs.SetInt("int" + std::to_string(i), kInts[i]);
    for (std::size_t i = 0; i < kFloats.size(); ++i) prefs.SetFloat("float" + std::to_string(i), kFloats[i]);
    for (std::size_t i = 0; i < kStrings.size(); ++i)
        prefs.SetString("string" + std::to_string(i), kStrings[i]);
}

// Expects the state WriteAll leaves. It takes the store by its interface and writes nothing, so it
// can be run on the writing store and again on a reopened one.
void ExpectAll(PreferenceStore& prefs) {
    for (std::size_t i = 0; i < kInts.size(); ++i)
        EXPECT_EQ(prefs.GetInt("int" + std::to_string(i)), kInts[i]);
    for (std::size_t i = 0; i < kFloats.size(); ++i) {
        // Bit for bit, so that -0 keeps its sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat("float" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(kFloats[i]))
            << kFloats[i];
    }
    for (std::size_t i = 0; i < kStrings.size(); ++i)
        EXPECT_EQ(prefs.GetString("string" + std::to_string(i)), kStrings[i]);
}

// Runs one query on the store's file from a connection of its own.
std::string QueryText(const std::string& file, const char* sql) {
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // SQLite can hand out a connection even when opening fails, and that one must be closed too,
    // so ownership is taken whatever the result was.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db.get());
    std::string result;
    // An error ends this loop just as the last row does, so a failing query shows up as missing
    // text in the caller's comparison.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // Columns are joined by a bar and each row ends in a newline, so two rows of three
            // columns read like "f|float|real\ni|int|integer\n". An SQL NULL becomes the word
            // NULL, since a null pointer cannot initialise a string.
            result += (c ? "|" : "") + std::string(text ? text : "NULL");
        }
        result += "\n";
    }
    // This has to come before the connection's owner goes out of scope: sqlite3_close refuses to
    // close a connection that still has a live statement.
    sqlite3_finalize(statement);
    return result;
}

TEST(SqlitePreferenceStore, RoundTripsExtremeValuesInThisRunAndAfterARestart) {
    TempDir dir;
    {
        // The first store is destroyed before the second opens, so the second check reads what
        // reached the disk and not what the first object held.
        SqlitePreferenceStore prefs(dir.str());
        WriteAll(prefs);
        ExpectAll(prefs);
    }
    SqlitePreferenceStore reopened(dir.str());
    ExpectAll(reopened);
}

TEST(SqlitePreferenceStore, ReadsOfAbsentKeysOrOtherTypesGiveDefaultsAndHasKeySeesAnyType) {
    TempDir dir;
    SqlitePreferenceStore prefs(dir.str());
    prefs.SetInt("Coins", 5);
    prefs.SetFloat("sound", 0.5f);
    prefs.SetString("Name", "Ann");

    for (const char* key : {"Coins", "sound", "Name"}) EXPECT_TRUE(prefs.HasKey(key)) << key;
    EXPECT_FALSE(prefs.HasKey("coins"));  // case matters
    EXPECT_FALSE(prefs.HasKey("absent"));

    // Reads do not convert between types: "Coins" holds the integer 5, yet it reads as 0 here and
    // not as 5.0.
    EXPECT_EQ(prefs.GetFloat("Coins"), 0.0f);
    EXPECT_EQ(prefs.GetString("Coins"), "");
    EXPECT_EQ(prefs.GetInt("sound"), 0);
    EXPECT_EQ(prefs.GetString("sound"), "");
    EXPECT_EQ(prefs.GetInt("Name"), 0);
    EXPECT_EQ(prefs.GetFloat("Name"), 0.0f);
    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetFloat("absent"), 0.0f);
    EXPECT_EQ(prefs.GetString("absent"), "");

    // A write with another type replaces the value and its type.
    prefs.SetString("Coins", "many");
    // The key has one value whatever its type, so the earlier 5 is gone and not merely hidden
    // behind the string.
    EXPECT_EQ(prefs.GetInt("Coins"), 0);
    EXPECT_EQ(prefs.GetString("Coins"), "many");
}

TEST(SqlitePreferenceStore, KeysAndValuesAreDataNeverSql) {
    TempDir dir;
    SqlitePreferenceStore prefs(dir.str());
    const std::string hostile = "x'); DROP TABLE prefs;--";
    const std::string quoted = "it's \"quoted\" ?1 %s";
    prefs.SetInt("LVL", 3);
    prefs.SetString(hostile, hostile);
    prefs.SetString(quoted, "true");
    // A default string_view has a null data pointer. SQLite binds a null text pointer as NULL,
    // which the key column's NOT NULL would reject, so the store has to treat this as empty text.
    // The read below uses a non-null pointer and must find the same row.
    prefs.SetString(std::string_view(), "empty key");

    EXPECT_EQ(prefs.GetString(hostile), hostile);
    EXPECT_EQ(prefs.GetString(quoted), "true");
    EXPECT_EQ(prefs.GetString(""), "empty key");
    EXPECT_EQ(prefs.GetInt("LVL"), 3);
    // Four keys were written, so four rows show both that the table survived the DROP text and
    // that no two keys were merged.
    EXPECT_EQ(QueryText(prefs.path(), "SELECT count(*) FROM prefs"), "4\n");
}

TEST(SqlitePreferenceStore, FileHasTheDocumentedSchemaInWalModeWithTypedValues) {
    TempDir dir;
    SqlitePreferenceStore prefs(dir.str());
    prefs.SetInt("i", 1);
    prefs.SetFloat("f", 1.5f);
    prefs.SetString("s", "7");

    EXPECT_EQ(prefs.path(), dir.str() + "/prefs.sqlite3");
    // SQLite keeps the text of the CREATE statement, so even a change of spacing in the schema
    // fails here. The single line of output also shows that a plain store has no second table.
    EXPECT_EQ(QueryText(prefs.path(), "SELECT sql FROM sqlite_master WHERE type = 'table'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
              "('int','float','string')), value NOT NULL)\n");
    EXPECT_EQ(QueryText(prefs.path(), "PRAGMA journal_mode"), "wal\n");
    // The value column declares no type, so SQLite applies no conversion: the string "7" stays
    // text, where an integer column would have turned it into a number.
    EXPECT_EQ(QueryText(prefs.path(), "SELECT key, type, typeof(value) FROM prefs ORDER BY key"),
              "f|float|real\ni|int|integer\ns|string|text\n");
}

// A new store is built aside and moved into place whole, with the tables of those that share
// its file; nothing of the building is left beside it.
TEST(SqlitePreferenceStore, ANewFileHoldsEveryTableItWasGivenAndNothingIsLeftBesideIt) {
    TempDir dir;
    {
        SqlitePreferenceStore prefs(dir.str(), "CREATE TABLE IF NOT EXISTS extra(x);");
        prefs.SetInt("Coins", 5);
        EXPECT_EQ(
            QueryText(prefs.path(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            "extra\nprefs\n");
        EXPECT_EQ(QueryText(prefs.path(), "PRAGMA journal_mode"), "wal\n");
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    // When the last connection to a database in WAL mode closes, SQLite folds the log into the
    // main file and deletes the log and its shared-memory file. The listing therefore has to wait
    // for the scope above to end.
    EXPECT_EQ(left, std::vector<std::string>{"prefs.sqlite3"});
    EXPECT_EQ(SqlitePreferenceStore(dir.str()).GetInt("Coins"), 5);
}

// A player who deletes the store to start again may leave its log behind; replayed over a new
// file, its pages would bring the old values back or damage the new store.
TEST(SqlitePreferenceStore, ALogLeftByARemovedStoreIsNotReplayedOverANewOne) {
    TempDir dir;
    const std::string wal = dir.str() + "/prefs.sqlite3-wal";
    std::string oldLog;
    {
        SqlitePreferenceStore prefs(dir.str());
        prefs.SetInt("Coins", 5);
        // The log must be copied while the store is still open, because closing it removes the
        // file.
        std::ifstream in(wal, std::ios::binary);
        oldLog.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(oldLog.empty());
    std::filesystem::remove(dir.str() + "/prefs.sqlite3");
    // The temporary stream is flushed and closed at the end of this statement, so the whole log is
    // in place before the new store opens.
    std::ofstream(wal, std::ios::binary) << oldLog;

    SqlitePreferenceStore fresh(dir.str());
    EXPECT_FALSE(fresh.HasKey("Coins"));
    fresh.SetInt("Coins", 7);
    EXPECT_EQ(QueryText(fresh.path(), "PRAGMA integrity_check"), "ok\n");
    EXPECT_EQ(fresh.GetInt("Coins"), 7);
}

TEST(SqlitePreferenceStore, FailuresNameTheFileOrKey) {
    TempDir dir;
    const std::string notADatabase = dir.str() + "/garbage";
    // The bad file gets a folder of its own, so the store opened later in the parent folder starts
    // from nothing.
    std::filesystem::create_directories(notADatabase);
    std::ofstream(notADatabase + "/prefs.sqlite3")
        << "this is not an SQLite file, only some text in its place";
    try {
        SqlitePreferenceStore prefs(notADatabase);
        FAIL() << "opened a file that is not a database";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(notADatabase + "/prefs.sqlite3"), std::string::npos) << e.what();
    }

    SqlitePreferenceStore prefs(dir.str());
    try {
        // SQLite turns a NaN into NULL, so the value cannot be kept as a float. The refusal is an
        // invalid_argument, which is not a runtime_error, so callers can tell a bad value from a
        // failing file.
        prefs.SetFloat("sound", std::numeric_limits<float>::quiet_NaN());
        FAIL() << "stored NaN";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'sound'"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(prefs.HasKey("sound"));
}

// Opens the store as a player who may not write it, and exits with 2 and the message when it
// refuses, 0 when it opens. Root may write any file, so a root test steps down to nobody.
[[noreturn]] void OpenAsAnotherPlayer(const std::string& dataDir) {
    // The group is changed first, since a process that has given up root may no longer change it.
    // Status 3 keeps a failed step down apart from the refusal's 2.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
    try {
        SqlitePreferenceStore prefs(dataDir);
    } catch (const std::runtime_error& e) {
        std::fputs(e.what(), stderr);
        std::_Exit(2);
    }
    std::_Exit(0);
}

TEST(SqlitePreferenceStoreDeathTest, AStoreThatCannotBeWrittenIsRefusedAtOpening) {
    struct Case {
        const char* what;
        std::filesystem::perms file;
        std::filesystem::perms folder;
    };
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    // The folder keeps its execute bits in the second case, because without them the file inside
    // could not be reached at all. In the first case the folder is writable and the file alone
    // stands in the way.
    for (const Case& c : {Case{"a read-only file", readOnly, perms::all},
                          Case{"a read-only file in a read-only folder", readOnly,
                               readOnly | perms::owner_exec | perms::group_exec | perms::others_exec}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.str() + "/data";
        { SqlitePreferenceStore(data).SetInt("Balance", 900); }
        std::filesystem::permissions(data + "/prefs.sqlite3", c.file);
        std::filesystem::permissions(data, c.folder);
        // The opening runs in a child process, so dropping root there leaves this process able to
        // restore the permissions afterwards.
        EXPECT_EXIT(OpenAsAnotherPlayer(data), ::testing::ExitedWithCode(2),
                    "preference store '" + data + "/prefs.sqlite3'.*cannot be written");
        std::filesystem::permissions(data, perms::all);
    }
}

// A damaged store is refused before anything is written over it, the damage that shows only in
// its pages too, and the advice fits the cause: keep it and bring the progress back, not make
// the folder writable.
TEST(SqlitePreferenceStore, ADamagedStoreIsRefusedWithAdviceThatFitsTheDamage) {
    // The first case replaces exactly the 16 bytes of SQLite's file signature. The second leaves
    // page one whole and lands in page two, given 4096-byte pages: a two-byte cell pointer then
    // reads 0x7f7f, or 32639, far beyond the page's end.
    const struct {
        const char* what;
        std::streamoff at;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"a header that is not SQLite's", 0, "garbage garbage!", "file is not a database"},
        {"a page whose cells point outside it", 4096 + 8, std::string(64, '\x7f'), "On tree page 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        {
            SqlitePreferenceStore prefs(dir.str());
            // The values alone come to 200 × 40 = 8000 bytes, more than one 4096-byte page, so the
            // table spreads over several pages. Closing the store then moves them from the log
            // into the main file, where the damage is written.
            for (int i = 0; i < 200; ++i) prefs.SetString("key" + std::to_string(i), std::string(40, 'v'));
        }
        const std::string file = (dir.path() / "prefs.sqlite3").string();
        {
            // Opening for both reading and writing keeps the existing content; output mode alone
            // would empty the file first.
            std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
            bytes.seekp(c.at);
            bytes.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        }
        const std::uintmax_t size = std::filesystem::file_size(file);
        try {
            SqlitePreferenceStore prefs(dir.str());
            // ADD_FAILURE lets the loop go on to the next kind of damage, where FAIL would leave
            // the test.
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("is damaged"), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_NE(message.find("lootline import"), std::string::npos) << message;
            EXPECT_EQ(message.find("writable"), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
}

}  // namespace
}  // namespace lootline::engine
