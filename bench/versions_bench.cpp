#include <benchmark/benchmark.h>
#include <string>

#include "../tests/support/temp_dir.h"
#include "discarding_log.h"
#include "engine/services/disk_files.h"

namespace lootline {
namespace {

// What keeping the replaced file as a version adds to a durable replacement: an inventory of
// a hundred entries written over and over, keeping `state.range(0)` versions.
void BM_ReplaceKeepingVersions(benchmark::State& state) {
    testing::TempDir dir;
    DiscardingLog log;
    engine::DiskFiles files(dir.str(), log);
    const std::string path = dir.str() + "/Date.xml";
    std::string text = "<root>\n";
    for (int i = 0; i < 100; ++i)
        text += "  <InventoryDrop id=\"" + std::to_string(i + 2) + "\" idItems=\"7\" />\n";
    text += "</root>\n";
    const int versions = static_cast<int>(state.range(0));
    for (auto _ : state) files.WriteAllTextKeepingVersions(path, text, versions);
}

BENCHMARK(BM_ReplaceKeepingVersions)->Arg(0)->Arg(3)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lootline
