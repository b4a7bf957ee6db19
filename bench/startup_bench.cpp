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

// Each start is a new player: a fresh data folder, so the first-run work is in the figure.
void HeadlessStart(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        testing::TempDir dir;
        engine::Registry registry;
        RegisterAllComponents(registry);
        engine::World world(registry, Headless(dir));
        engine::LoadScene(world, scene);
        world.Awaken();
        world.Frame();
        benchmark::DoNotOptimize(world.timeSinceStart());
    }
}

void OffscreenStart(benchmark::State& state, const std::string& scene) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        testing::TempDir dir;
        engine::Registry registry;
        RegisterAllComponents(registry);
        engine::SdlServices sdl =
            engine::MakeSdlServices(Headless(dir), {{.offscreen = true}, kAssets, false, false});
        engine::World world(registry, std::move(sdl.services));
        engine::WindowHost host(*sdl.renderer, *sdl.audio, dir.str(), false);
        engine::LoadScene(world, scene);
        world.Awaken();
        host.Frame(world);
        benchmark::DoNotOptimize(world.timeSinceStart());
    }
}

BENCHMARK_CAPTURE(HeadlessStart, shipped, kShipped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessStart, empty, kEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffscreenStart, shipped, kShipped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffscreenStart, empty, kEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lootline
