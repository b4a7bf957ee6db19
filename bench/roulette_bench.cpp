// One whole spin of the roulette in the shipped scene, headless at 1/60 s frames: the tap on
// spin, every frame of the wheel turning, slowing and stopping, and the frame that settles it.
// The bet that precedes it is not counted.
//
// Goal: a whole spin under 50 ms of CPU.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "../tests/support/temp_dir.h"
#include "app/game_components.h"
#include "discarding_log.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/headless_services.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/world.h"
#include "minigames/roulette.h"
#include "minigames/twich.h"

namespace lootline {
namespace {

const std::string kScene = LOOTLINE_SOURCE_DIR "/assets/scenes/main.json";
const std::string kPage = "Canvas/Center/MiniGamesRoulette";

void BM_SpinHeadless(benchmark::State& state) {
    testing::TempDir dir;
    engine::Registry registry;
    RegisterAllComponents(registry);
    engine::Services services =
        engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<DiscardingLog>());
    engine::World world(registry, std::move(services));
    engine::HeadlessHost host;
    engine::LoadScene(world, kScene);
    world.Awaken();
    host.Frame(world);
    host.Tap(world, "Canvas/NavBar/Games");
    host.Tap(world, "Canvas/Center/Games/Roulette");
    host.Frame(world);

    Twich& wheel = *world.Find(kPage + "/Roulette/Wheel")->GetComponent<Twich>();
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One owned item, the page shown afresh with it, staked on red.
        std::ofstream(dir.str() + "/Date.xml", std::ios::trunc)
            << "<root><InventoryDrop id=\"5\" idItems=\"3\" /></root>";
        world.Find(kPage)->SetActive(false);
        world.Find(kPage)->SetActive(true);
        host.Tap(world, kPage + "/Choice/Colors/ColorRed");
        host.Tap(world, kPage + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
        host.Tap(world, kPage + "/Choice/Bet");
        host.Frame(world);
        state.ResumeTiming();

        host.Tap(world, kPage + "/Roulette/Spin");
        while (wheel.twich) {
            host.Frame(world);
            ++frames;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_SpinHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lootline
