// Every operation on the inventory file beside the least that an operation of its kind could
// cost. A change that the ledger records is measured twice: whole (the file and its ledger
// row, each durable on its own) against the file floor plus one ledger commit, and with the
// ledger left out against the file floor alone.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/support/test_game.h"
#include "discarding_log.h"
#include "engine/services/disk_files.h"
#include "engine/services/pugi_xml.h"
#include "player_data/inventory_store.h"

namespace lootline {
namespace {

void WritePlain(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A ledger that keeps nothing, for the file's part of a change the ledger records.
class NoLedger : public Ledger {
public:
    std::int64_t Write(const LedgerWrite&) override { return 0; }
    std::vector<PendingAction> Pending() override { return {}; }
    std::vector<LedgerRow> Rows() override { return {}; }
    std::int64_t RowCount() override { return 1; }
};

enum class Rows { Kept, Left };

// An inventory of `entries` items in its own data directory, the file as the game writes it.
class Bench {
public:
    explicit Bench(std::int64_t entries, Rows rows = Rows::Kept) {
        game.services = engine::MakeHeadlessServices({game.dataDir(), 1}, std::make_unique<DiscardingLog>());
        if (rows == Rows::Left) game.services.ledger = std::make_unique<NoLedger>();
        game.Start();
        game.Awaken();
        inventory = &InventoryStore::Of(game.platform());
        XmlDocument document;
        document.root = document.Element("root");
        for (std::int64_t i = 0; i < entries; ++i) {
            document.root.children.push_back(document.Element(
                "InventoryDrop", {{"id", std::to_string(Id(i))}, {"idItems", std::to_string(Item(i))}}));
        }
        text = engine::PugiXml().Serialize(document.root);
        Restore();
    }

    static std::int32_t Id(std::int64_t i) { return static_cast<std::int32_t>(i + 2); }
    static std::int32_t Item(std::int64_t i) { return static_cast<std::int32_t>(i % 62); }
    LedgerItem Middle(benchmark::State& state) const {
        return {Id(state.range(0) / 2), Item(state.range(0) / 2)};
    }

    // As the game leaves the file: synced and renamed into place. Rewritten in place instead,
    // the disk would still be flushing it when the next change is timed, which no change in
    // play meets and no floor pays.
    void Restore() { game.platform().files.WriteAllText(inventory->path(), text); }

    // Runs `change` once an iteration, on the same file each time.
    template <class F>
    void Changes(benchmark::State& state, F change) {
        for (auto _ : state) {
            change();
            state.PauseTiming();
            Restore();
            state.ResumeTiming();
        }
    }

    testing::TestGame game;
    InventoryStore* inventory = nullptr;
    std::string text;
};

// The changes, whole: each writes the file and then its ledger row.

void BM_Append(benchmark::State& state) {
    Bench bench(state.range(0));
    const InventoryDrop drop = bench.inventory->NewInventoryEntry(7);
    bench.Changes(state, [&] { bench.inventory->SaveInventory(drop); });
}

void BM_Delete(benchmark::State& state) {
    Bench bench(state.range(0));
    bench.Changes(state, [&] { bench.inventory->CraftingDropDellit(bench.Middle(state).idSaveItems); });
}

// The same changes' file part: what is left of each once its ledger row costs nothing.

void BM_AppendFile(benchmark::State& state) {
    Bench bench(state.range(0), Rows::Left);
    const InventoryDrop drop = bench.inventory->NewInventoryEntry(7);
    bench.Changes(state, [&] { bench.inventory->SaveInventory(drop); });
}

void BM_DeleteFile(benchmark::State& state) {
    Bench bench(state.range(0), Rows::Left);
    bench.Changes(state, [&] { bench.inventory->CraftingDropDellit(bench.Middle(state).idSaveItems); });
}

// What a journalled action does to the file when it is finished (its rows are the journal's):
// a sale or a contract spending an entry, and a kept item put in.

void BM_ApplySpend(benchmark::State& state) {
    Bench bench(state.range(0));
    bench.Changes(state, [&] { bench.inventory->Apply({bench.Middle(state)}, {}); });
}

void BM_ApplyGrant(benchmark::State& state) {
    Bench bench(state.range(0));
    const LedgerItem kept{Bench::Id(state.range(0)), 7};
    bench.Changes(state, [&] { bench.inventory->Apply({}, {kept}); });
}

// The reads: the inventory page's list, the check that an item is still owned, the next save id.
// Each looks at a file that has not changed since the look before, as most looks in play do.

void BM_Scan(benchmark::State& state) {
    Bench bench(state.range(0));
    for (auto _ : state) {
        std::int64_t sum = 0;
        bench.inventory->ScanEntries([&](std::int32_t id, std::int32_t idItems) { sum += id + idItems; });
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Holds(benchmark::State& state) {
    Bench bench(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(bench.inventory->Holds(bench.Middle(state).idSaveItems));
}

// The same look at a file changed since the last one, which cannot be taken as it was read.
void BM_HoldsChanged(benchmark::State& state) {
    Bench bench(state.range(0));
    const std::string texts[] = {bench.text, bench.text + "\n"};
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WritePlain(bench.inventory->path(), texts[next++ % 2]);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench.inventory->Holds(bench.Middle(state).idSaveItems));
    }
}

void BM_NextSaveId(benchmark::State& state) {
    Bench bench(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(bench.inventory->NextSaveId());
}

// The floors.

// What any change of the file costs at the least: pugixml parsing and serialising the same
// file, and one durable replacement of a file of that size.
void BaselineChange(Bench& bench, engine::DiskFiles& files, const std::string& target) {
    pugi::xml_document doc;
    doc.load_file(bench.inventory->path().c_str());
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    files.WriteAllText(target, out.str());
}

void BM_BaselineChange(benchmark::State& state) {
    Bench bench(state.range(0));
    engine::DiskFiles files(bench.game.dataDir(), bench.game.platform().log);
    const std::string target = bench.game.dataDir() + "/Baseline.xml";
    for (auto _ : state) BaselineChange(bench, files, target);
}

// The same and one ledger commit of a row such as an append or a delete writes.
void BM_BaselineChangeAndRow(benchmark::State& state) {
    Bench bench(state.range(0));
    engine::DiskFiles files(bench.game.dataDir(), bench.game.platform().log);
    const std::string target = bench.game.dataDir() + "/Baseline.xml";
    Ledger& ledger = bench.game.platform().ledger;
    for (auto _ : state) {
        BaselineChange(bench, files, target);
        ledger.Write({{}, {{0, "item put in", 0, 0, {}, {{Bench::Id(state.range(0)), 7}}}}, {}, 0});
    }
}

// What any read costs at the least: pugixml parsing the file and reading every entry.
void BM_BaselineRead(benchmark::State& state) {
    Bench bench(state.range(0));
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(bench.inventory->path().c_str());
        std::int64_t sum = 0;
        for (pugi::xml_node e : doc.child("root").children("InventoryDrop")) {
            sum += e.attribute("id").as_int() + e.attribute("idItems").as_int();
        }
        benchmark::DoNotOptimize(sum);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_BaselineChange)->Apply(Sizes);
BENCHMARK(BM_BaselineChangeAndRow)->Apply(Sizes);
BENCHMARK(BM_Append)->Apply(Sizes);
BENCHMARK(BM_Delete)->Apply(Sizes);
BENCHMARK(BM_AppendFile)->Apply(Sizes);
BENCHMARK(BM_DeleteFile)->Apply(Sizes);
BENCHMARK(BM_ApplySpend)->Apply(Sizes);
BENCHMARK(BM_ApplyGrant)->Apply(Sizes);
BENCHMARK(BM_BaselineRead)->Apply(Sizes);
BENCHMARK(BM_Scan)->Apply(Sizes);
BENCHMARK(BM_Holds)->Apply(Sizes);
BENCHMARK(BM_HoldsChanged)->Apply(Sizes);
BENCHMARK(BM_NextSaveId)->Apply(Sizes);

}  // namespace
}  // namespace lootline
