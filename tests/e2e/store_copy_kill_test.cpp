// The store's kept copies and the going back to one, killed with SIGKILL at random moments and
// just before and after the write that makes the going back take effect: a copy under a kept
// name is always whole and sound, and a going back leaves the damaged store or the copy, never
// a store that is neither. LOOTLINE_KILLS sets the number of kills, as for the game's kill test.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/headless/headless_services.h"
#include "engine/services/capturing_log.h"
#include "engine/services/disk_files.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "engine/services/store_copies.h"
#include "engine/services/store_on_copy.h"
#include "player_data/player_data_fixture.h"
#include "support/kill_switch.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

int Kills() {
    const char* kills = std::getenv("LOOTLINE_KILLS");
    return kills && *kills ? std::max(12, std::atoi(kills) / 10) : 24;
}

bool SoundFile(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                    nullptr);
    sqlite3_stmt* check = nullptr;
    const bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                    sqlite3_step(check) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    sqlite3_close(db);
    return ok;
}

// A store large enough that a copy takes a while: many rows, each with a subject.
void FillStore(const std::string& dir, int rows) {
    engine::SqlitePreferenceStore prefs(dir, engine::SqliteLedger::kTables);
    engine::SqliteLedger ledger(prefs.connection(), prefs.path());
    LedgerWrite write{{{"Coins", 1}}, {}, {}, 0};
    for (int i = 0; i < rows; ++i)
        write.rows.push_back(LedgerRow{0, "coins added", 0, 0, {}, {}, std::string(60, 'x')});
    ledger.Write(write);
}

// Runs `work` in a child process and kills it after a random moment up to `maxMicroseconds`
// (0: the work kills itself at its chosen write); true when it was killed rather than done.
template <class Work>
bool KilledWhile(Work&& work, std::mt19937& random, int maxMicroseconds) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    if (maxMicroseconds > 0) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxMicroseconds)(random)));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

TEST(KillTest, ACopyKilledAnywhereLeavesOnlySoundCopiesUnderTheKeptNames) {
    TempDir dir;
    FillStore(dir.str(), 20000);
    std::mt19937 random(7);
    int killed = 0;
    for (int kill = 0; kill < Kills() && !HasFailure(); ++kill) {
        killed += KilledWhile(
            [&] {
                engine::SqlitePreferenceStore prefs(dir.str(), engine::SqliteLedger::kTables);
                engine::SqliteLedger ledger(prefs.connection(), prefs.path());
                engine::CapturingLog log;
                engine::DiskFiles files(dir.str(), log);
                for (;;) engine::StoreCopies(dir.str(), files).Keep(prefs, ledger);
            },
            random, 60000);
        for (int n = 1; n <= engine::StoreCopies::kCopies; ++n) {
            const std::string copy = dir.str() + "/prefs.sqlite3." + std::to_string(n);
            if (std::filesystem::exists(copy)) {
                EXPECT_TRUE(SoundFile(copy)) << copy << " after kill " << kill;
            }
        }
    }
    EXPECT_GT(killed, Kills() / 2);
    // What a stop left aside is removed at the next start.
    engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<engine::CapturingLog>());
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(KillTest, AGoingBackKilledAnywhereLeavesTheDamagedStoreOrTheCopy) {
    TempDir dir;
    const std::string store = dir.str() + "/prefs.sqlite3";
    FillStore(dir.str(), 20000);
    engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<engine::CapturingLog>());  // keeps a copy
    WriteText(store, "not a store any more");
    const std::string copyBytes = ReadText(store + ".1");
    std::mt19937 random(11);
    for (int kill = 0; kill < Kills() && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Every kill starts from the damaged store and its one copy.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove(entry);
        WriteText(store, "not a store any more");
        WriteText(store + ".1", copyBytes);
        // A third of the kills fall just before or just after the mark that the going back takes
        // effect; the rest at random.
        KillSwitch at;
        if (kill % 3 != 2) at = {1, kill % 3 == 1, 0};
        KilledWhile(
            [&] {
                engine::CapturingLog log;
                KillingFiles files(std::make_unique<engine::DiskFiles>(dir.str(), log), at);
                engine::StoreOnCopy onCopy(dir.str(), *engine::StoreCopies(dir.str(), files).NewestGood(),
                                           files);
                onCopy.Prefs()->SetInt("played on the copy", 1);
                onCopy.Adopt();
            },
            random, at.target ? 0 : 40000);

        engine::Services after =
            engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<engine::CapturingLog>());
        if (after.storeRecovery) {
            // It never took effect: the damaged store is as it was, and offered its copy again.
            EXPECT_EQ(ReadText(store), "not a store any more");
            EXPECT_FALSE(std::filesystem::exists(store + ".damaged-1"));
        } else {
            EXPECT_EQ(after.prefs->GetInt("played on the copy"), 1);
            EXPECT_EQ(after.ledger->RowCount(), 20000);
            EXPECT_EQ(ReadText(store + ".damaged-1"), "not a store any more");
        }
    }
}

}  // namespace
}  // namespace lootline::testing
