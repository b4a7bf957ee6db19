// The inventory list's order and filters over a large inventory (the ordering step alone, on the
// entries the store has read), and a quick sale of a large one: its time and its writes.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/kill_switch.h"
#include "platform/ledger.h"
#include "player_data/inventory_list.h"
#include "player_data/inventory_order.h"
#include "player_data/item_locks.h"
#include "player_data/items.h"
#include "player_data/quick_sale.h"
#include "shipped_game.h"

namespace lootline {
namespace {

std::vector<LedgerItem> Owned(std::int64_t count, std::int32_t catalogueSize) {
    std::vector<LedgerItem> owned;
    for (std::int64_t i = 0; i < count; ++i)
        owned.push_back(
            {static_cast<std::int32_t>(i + 2), static_cast<std::int32_t>((i * 7919) % catalogueSize)});
    return owned;
}

std::string InventoryText(const std::vector<LedgerItem>& owned) {
    std::string text = "<root>\n";
    for (const LedgerItem& item : owned) {
        text += "  <InventoryDrop id=\"" + std::to_string(item.idSaveItems) + "\" idItems=\"" +
                std::to_string(item.idItems) + "\" />\n";
    }
    return text + "</root>\n";
}

// range(0): items; range(1): the sort; range(2): a rarity to filter by, 0 for none.
void BM_ArrangeInventory(benchmark::State& state) {
    ShippedGame game(false);
    Platform& platform = game.world->platform();
    const Items& catalogue = FindCatalogue(platform);
    const std::vector<LedgerItem> owned =
        Owned(state.range(0), static_cast<std::int32_t>(catalogue.item.size()));
    InventoryView view;
    view.sort = static_cast<InventorySort>(state.range(1));
    view.rarity = static_cast<std::int32_t>(state.range(2));
    const std::unordered_map<std::int32_t, std::string> origins;
    for (auto _ : state) benchmark::DoNotOptimize(Arrange(owned, catalogue, view, origins));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrangeInventory)
    ->ArgsProduct({{10000, 50000}, {0, 1, 2, 3}, {0, 2}})
    ->Unit(benchmark::kMillisecond);

// The duplicates of an inventory of range(0) items, most of them copies, sold at once; the
// counters say how many times the inventory file and the ledger were written a sale.
void BM_QuickSaleOfDuplicates(benchmark::State& state) {
    testing::KillSwitch fileWrites, ledgerWrites;
    std::vector<LedgerItem> owned;
    ShippedGame game(false, [&](const std::string&, engine::Services& services) {
        services.files = std::make_unique<testing::KillingFiles>(std::move(services.files), fileWrites);
        services.ledger = std::make_unique<testing::KillingLedger>(std::move(services.ledger), ledgerWrites);
    });
    Platform& platform = game.world->platform();
    const Items& catalogue = FindCatalogue(platform);
    owned = Owned(state.range(0), static_cast<std::int32_t>(catalogue.item.size()));
    const std::string text = InventoryText(owned);
    const std::string path = game.dataDir() + "/Date.xml";
    std::int64_t sold = 0;
    int files = 0, rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform.files.WriteAllText(path, text);
        fileWrites.count = 0;
        ledgerWrites.count = 0;
        state.ResumeTiming();
        const QuickSaleItems sale = DuplicatesOf(OwnedEntries(platform), catalogue, ItemLocks::Of(platform));
        SellAtOnce(platform, sale);
        sold = static_cast<std::int64_t>(sale.items.size());
        files = fileWrites.count;
        rows = ledgerWrites.count;
    }
    state.counters["items sold"] = static_cast<double>(sold);
    state.counters["file writes"] = files;
    state.counters["ledger writes"] = rows;
}
BENCHMARK(BM_QuickSaleOfDuplicates)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace lootline
