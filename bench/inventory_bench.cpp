#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "../tests/support/test_game.h"
#include "discarding_log.h"
#include "engine/services/disk_files.h"
#include "engine/services/pugi_xml.h"
#include "player_data/inventory.h"

namespace lootline {
namespace {

void WritePlain(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// An inventory of `entries` items in its own data directory, the file as the game writes it.
class Bench {
public:
    explicit Bench(std::int64_t entries) {
        game.services = engine::MakeHeadlessServices({game.dataDir(), 1}, std::make_unique<DiscardingLog>());
        game.Start();
        inventory = &game.world->AddComponent<Inventory>(game.Add("Camera"));
        game.Awaken();
        XmlElement root;
        root.name = "root";
        for (std::int64_t i = 0; i < entries; ++i) {
            XmlElement drop;
            drop.name = "InventoryDrop";
            drop.SetAttribute("id", std::to_string(i + 2));
            drop.SetAttribute("idItems", std::to_string(i % 62));
            root.children.push_back(std::move(drop));
        }
        text = engine::PugiXml().Serialize(root);
        Restore();
    }

    void Restore() { WritePlain(inventory->path, text); }

    testing::TestGame game;
    Inventory* inventory = nullptr;
    std::string text;
};

void BM_Append(benchmark::State& state) {
    Bench bench(state.range(0));
    XmlElement drop = bench.inventory->NewInventoryEntry(7);
    for (auto _ : state) {
        bench.inventory->SaveInventory(drop);
        state.PauseTiming();
        bench.Restore();
        state.ResumeTiming();
    }
}

void BM_Delete(benchmark::State& state) {
    Bench bench(state.range(0));
    const auto middle = static_cast<std::int32_t>(2 + state.range(0) / 2);
    for (auto _ : state) {
        bench.inventory->CraftingDropDellit(middle);
        state.PauseTiming();
        bench.Restore();
        state.ResumeTiming();
    }
}

void BM_Scan(benchmark::State& state) {
    Bench bench(state.range(0));
    for (auto _ : state) {
        std::int64_t sum = 0;
        bench.inventory->ScanEntries([&](std::int32_t id, std::int32_t idItems) { sum += id + idItems; });
        benchmark::DoNotOptimize(sum);
    }
}

// What any change costs at the least: pugixml parsing and serialising the same file, and one
// durable replacement of a file of that size.
void BM_BaselineChange(benchmark::State& state) {
    Bench bench(state.range(0));
    engine::DiskFiles files(bench.game.dataDir(), bench.game.platform().log);
    const std::string target = bench.game.dataDir() + "/Baseline.xml";
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(bench.inventory->path.c_str());
        std::ostringstream out;
        doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
        files.WriteAllText(target, out.str());
    }
}

// What any read costs at the least: pugixml parsing the file and reading every entry.
void BM_BaselineRead(benchmark::State& state) {
    Bench bench(state.range(0));
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(bench.inventory->path.c_str());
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
BENCHMARK(BM_Append)->Apply(Sizes);
BENCHMARK(BM_Delete)->Apply(Sizes);
BENCHMARK(BM_BaselineRead)->Apply(Sizes);
BENCHMARK(BM_Scan)->Apply(Sizes);

}  // namespace
}  // namespace lootline
