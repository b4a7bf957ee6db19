// Start-up to the first drawn frame: registering the components, opening the player's store,
// loading the scene, awakening it and running its first frame, headless and in an offscreen
// window (the window opened, the fonts and sprites loaded, the frame drawn). The empty scene
// beside it is the cost of the engine and the backend alone.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

#include "../tests/support/temp_dir.h"
#include "app/game_components.h"
#include "discarding_log.h"
#include "engine/headless/headless_services.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/world.h"

namespace lootline {
namespace {

const std::string kAssets = LOOTLINE_SOURCE_DIR "/assets";
const std::string kShipped = kAssets + "/scenes/main.json";
const std::string kEmpty = LOOTLINE_SOURCE_DIR "/bench/scenes/empty.json";

engine::Services Headless(const testing::TempDir& dir) {
    return engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<DiscardingLog>());
}

// What one start leaves behind; taken apart outside the timing, since closing the audio
// device waits for its thread and is no part of reaching the first frame.
struct Started {
    std::unique_ptr<testing::TempDir> dir = std::make_unique<testing::TempDir>();
    engine::Registry registry;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WindowHost> host;
};

void TakeApart(benchmark::State& state, Started& run) {
    state.PauseTiming();
    run.host.reset();
    run.world.reset();
    run.dir.reset();
    state.ResumeTiming();
}

// Each start is a new player: a fresh data folder, so the first-run work is in the figure.
void HeadlessStart(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        Started run;
        RegisterAllComponents(run.registry);
        run.world = std::make_unique<engine::World>(run.registry, Headless(*run.dir));
        engine::LoadScene(*run.world, scene);
        run.world->Awaken();
        run.world->Frame();
        benchmark::DoNotOptimize(run.world->timeSinceStart());
        TakeApart(state, run);
    }
}

void OffscreenStart(benchmark::State& state, const std::string& scene) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        Started run;
        RegisterAllComponents(run.registry);
        engine::SdlServices sdl =
            engine::MakeSdlServices(Headless(*run.dir), {{.offscreen = true}, kAssets, false, false});
        run.world = std::make_unique<engine::World>(run.registry, std::move(sdl.services));
        run.host = std::make_unique<engine::WindowHost>(*sdl.renderer, *sdl.audio, run.dir->str(), false);
        engine::LoadScene(*run.world, scene);
        run.world->Awaken();
        run.host->Frame(*run.world);
        benchmark::DoNotOptimize(run.world->timeSinceStart());
        TakeApart(state, run);
    }
}

// The scene files alone: read, parsed and built into a world that is not awakened.
void LoadShippedScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Started run;
        RegisterAllComponents(run.registry);
        run.world = std::make_unique<engine::World>(run.registry, Headless(*run.dir));
        state.ResumeTiming();
        engine::LoadScene(*run.world, kShipped);
        benchmark::DoNotOptimize(run.world->roots().size());
        TakeApart(state, run);
    }
}

BENCHMARK(LoadShippedScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessStart, shipped, kShipped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessStart, empty, kEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffscreenStart, shipped, kShipped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffscreenStart, empty, kEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lootline
