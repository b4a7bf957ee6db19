#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "../tests/support/temp_dir.h"
#include "engine/services/capturing_log.h"
#include "engine/services/disk_files.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "engine/services/store_copies.h"
#include "engine/services/store_on_copy.h"

namespace lootline {
namespace {

// A long-played store: `rows` ledger rows, each a kept item from a named case.
void Fill(const std::string& dir, int rows) {
    engine::SqlitePreferenceStore prefs(dir, engine::SqliteLedger::kTables);
    engine::SqliteLedger ledger(prefs.connection(), prefs.path());
    LedgerWrite write{{{"Coins", 1}}, {}, {}, 0};
    for (int i = 0; i < rows; ++i)
        write.rows.push_back({0, StoredName(LedgerAction::Kept), 0, 0, {}, {{i + 1, 7}}, "Case of the week"});
    ledger.Write(write);
}

// What every start whose store passed its check adds: a checked, synced copy of the store and
// the rotation of the three kept, before the scene loads.
void BM_KeepACopyAtStart(benchmark::State& state) {
    testing::TempDir dir;
    Fill(dir.str(), static_cast<int>(state.range(0)));
    engine::SqlitePreferenceStore prefs(dir.str(), engine::SqliteLedger::kTables);
    engine::SqliteLedger ledger(prefs.connection(), prefs.path());
    engine::CapturingLog log;
    engine::DiskFiles files(dir.str(), log);
    const engine::StoreCopies copies(dir.str(), files);
    for (auto _ : state) copies.Keep(prefs, ledger);
}
BENCHMARK(BM_KeepACopyAtStart)->Arg(1000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A start on a damaged store: the newest good copy found and read into memory.
void BM_StartOnTheNewestCopy(benchmark::State& state) {
    testing::TempDir dir;
    Fill(dir.str(), static_cast<int>(state.range(0)));
    engine::CapturingLog log;
    engine::DiskFiles files(dir.str(), log);
    const engine::StoreCopies copies(dir.str(), files);
    {
        engine::SqlitePreferenceStore prefs(dir.str(), engine::SqliteLedger::kTables);
        engine::SqliteLedger ledger(prefs.connection(), prefs.path());
        copies.Keep(prefs, ledger);
    }
    for (auto _ : state) engine::StoreOnCopy onCopy(dir.str(), *copies.NewestGood(), files);
}
BENCHMARK(BM_StartOnTheNewestCopy)->Arg(1000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lootline
