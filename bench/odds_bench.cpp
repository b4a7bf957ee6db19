// The designer's odds: `lootline odds` on the shipped scene without simulation, and a million
// openings of one case drawn by the game's own draw.
//
// Goals: the report under 100 ms; a million simulated openings under 30 s on one core.

#include <benchmark/benchmark.h>
#include <sstream>
#include <string>

#include "app/commands/odds_command.h"

namespace lootline {
namespace {

const std::string kScene = LOOTLINE_SOURCE_DIR "/assets/scenes/main.json";

void BM_OddsReport(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunOdds({kScene, "", 0, 1, "text"}, out, err));
    }
}
BENCHMARK(BM_OddsReport)->Unit(benchmark::kMillisecond);

void BM_MillionOpeningsOfOneCase(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunOdds({kScene, "Dock Crate", 1'000'000, 1, "json"}, out, err));
    }
}
BENCHMARK(BM_MillionOpeningsOfOneCase)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lootline
