#include <benchmark/benchmark.h>
#include <memory>

#include "../tests/support/temp_dir.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"

namespace lootline {
namespace {

// What a balance change cost before it had a ledger row: one synced write of "Coins".
void BM_BalanceWithoutARow(benchmark::State& state) {
    testing::TempDir dir;
    engine::SqlitePreferenceStore prefs(dir.str());
    std::int32_t coins = 0;
    for (auto _ : state) prefs.SetInt("Coins", ++coins);
}
BENCHMARK(BM_BalanceWithoutARow);

// The same change with its ledger row, in one transaction, as every change is made now.
void BM_BalanceWithItsRow(benchmark::State& state) {
    testing::TempDir dir;
    engine::SqlitePreferenceStore prefs(dir.str());
    engine::SqliteLedger ledger(prefs.connection(), prefs.path());
    std::int32_t coins = 0;
    for (auto _ : state) {
        LedgerWrite write;
        write.ints = {{"Coins", ++coins}};
        write.rows = {{.action = StoredName(LedgerAction::Sold),
                       .coinsBefore = coins - 1,
                       .coinsAfter = coins,
                       .spent = {{0, 7}}}};
        ledger.Write(write);
    }
}
BENCHMARK(BM_BalanceWithItsRow);

// A case paid for and journalled, then the item sold: the two writes of a sold opening.
void BM_PaidAndSoldOpening(benchmark::State& state) {
    testing::TempDir dir;
    engine::SqlitePreferenceStore prefs(dir.str());
    engine::SqliteLedger ledger(prefs.connection(), prefs.path());
    std::int32_t coins = 1000000;
    for (auto _ : state) {
        LedgerWrite pay;
        pay.ints = {{"Coins", coins - 800}};
        pay.rows = {{.action = StoredName(LedgerAction::CaseBought),
                     .coinsBefore = coins,
                     .coinsAfter = coins - 800}};
        pay.begin = PendingAction{.action = StoredName(LedgerAction::CaseReturned), .coins = 800};
        const std::int64_t id = ledger.Write(pay);
        LedgerWrite sell;
        sell.ints = {{"Coins", coins}};
        sell.rows = {{.action = StoredName(LedgerAction::Sold),
                      .coinsBefore = coins - 800,
                      .coinsAfter = coins,
                      .spent = {{0, 7}}}};
        sell.finish = id;
        ledger.Write(sell);
    }
}
BENCHMARK(BM_PaidAndSoldOpening);

}  // namespace
}  // namespace lootline
