// The shipped game at the sizes a player who keeps everything reaches: the inventory page
// opened and closed on 1,000 to 50,000 items, a steady frame with it open (headless and drawn
// offscreen), the heap each item button takes, and whole runs of the built game.
//
// Goals: closing the page within 1.2x of opening it and under 100 ms at 50,000; a steady frame
// at 50,000 under 1 ms headless and under 4 ms offscreen; under 600 bytes per button; a run of
// one frame under 25 ms headless and under 60 ms offscreen, under 40 MB at 10,000 items.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "../tests/support/temp_dir.h"
#include "app/game_components.h"
#include "discarding_log.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/headless_services.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/world.h"
#include "shipped_game.h"

namespace lootline {
namespace {

const std::string kAssets = LOOTLINE_SOURCE_DIR "/assets";
const std::string kInventoryTab = "Canvas/NavBar/Inventory";
const std::string kCasesTab = "Canvas/NavBar/Cases";

void WriteInventory(const std::string& dataDir, std::int64_t entries) {
    std::ofstream out(dataDir + "/Date.xml", std::ios::binary | std::ios::trunc);
    out << "<root>\n";
    for (std::int64_t i = 0; i < entries; ++i)
        out << "  <InventoryDrop id=\"" << i + 2 << "\" idItems=\"" << i % 62 << "\" />\n";
    out << "</root>\n";
}

// The shipped scene on an inventory of `entries` items, headless or in SDL's offscreen window.
class Player : public ShippedGame {
public:
    Player(std::int64_t entries, bool drawn)
        : ShippedGame(drawn, [entries](const std::string& dataDir, engine::Services&) {
              WriteInventory(dataDir, entries);
          }) {}
};

// The tap that builds the list and the frame that lays it out; leaving is not counted.
void BM_InventoryOpen(benchmark::State& state) {
    Player player(state.range(0), false);
    for (auto _ : state) {
        player.Tap(kInventoryTab);
        player.Frame();
        state.PauseTiming();
        player.Tap(kCasesTab);
        player.Frame();
        state.ResumeTiming();
    }
}

// The tap that leaves the page and the frame in which its buttons are destroyed.
void BM_InventoryClose(benchmark::State& state) {
    Player player(state.range(0), false);
    for (auto _ : state) {
        state.PauseTiming();
        player.Tap(kInventoryTab);
        player.Frame();
        state.ResumeTiming();
        player.Tap(kCasesTab);
        player.Frame();
    }
}

// The sale window opened on an item and cancelled, which shows the page again on an unchanged
// file, and the frame after it. Goal: under 10 ms at 200,000.
void BM_InventoryCancel(benchmark::State& state) {
    Player player(state.range(0), false);
    player.Tap(kInventoryTab);
    player.Frame();
    for (auto _ : state) {
        player.Tap("Canvas/Center/Inventory/List/Content/InvItem");
        player.Tap("Canvas/Center/Inventory/List/ToSellDrop/Image/Cancel");
        player.Frame();
    }
}

// Frames with the page open and nothing happening, as most frames of a player reading it are.
void SteadyFrame(benchmark::State& state, bool drawn) {
    Player player(state.range(0), drawn);
    player.Tap(kInventoryTab);
    for (int i = 0; i < 3; ++i) player.Frame();
    for (auto _ : state) player.Frame();
}

void BM_SteadyFrameHeadless(benchmark::State& state) { SteadyFrame(state, false); }
void BM_SteadyFrameOffscreen(benchmark::State& state) { SteadyFrame(state, true); }

// The heap the open page holds per item: everything the opening added (buttons, their
// components, the kept file tree), divided by the items.
void BM_BytesPerButton(benchmark::State& state) {
    const std::int64_t items = state.range(0);
    Player player(items, false);
    double bytes = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        player.Tap(kInventoryTab);
        player.Frame();
        const std::size_t after = mallinfo2().uordblks;
        bytes = static_cast<double>(after - before) / static_cast<double>(items);
        state.PauseTiming();
        player.Tap(kCasesTab);
        player.Frame();
        state.ResumeTiming();
    }
    state.counters["bytes_per_button"] = bytes;
}

// The built game as a player starts it: a fresh data folder, a script of one frame; wall time
// and the peak resident memory of the process.
void WholeRun(benchmark::State& state, bool headless, std::int64_t items, bool openInventory) {
    testing::TempDir dir;
    const std::string script = dir.str() + "/one.txt";
    std::ofstream(script) << (openInventory ? "tap Canvas/NavBar/Inventory\nframes 1\n" : "frames 1\n");
    const std::string peakFile = dir.str() + "/peak";
    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = dir.str() + "/data";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (items > 0) WriteInventory(data, items);
        state.ResumeTiming();
        const pid_t child = fork();
        if (child == 0) {
            // Through time(1): the peak of a child forked from this large process would count
            // the pages it shared with it.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            setenv("LOOTLINE_ASSETS", kAssets.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (!headless) {
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
            }
            execl("/usr/bin/time", "time", "-f", "%M", "-o", peakFile.c_str(), LOOTLINE_BINARY,
                  headless ? "--headless" : "--seed=1", "--data-dir", data.c_str(), "--script",
                  script.c_str(), "--screenshot-dir", dir.str().c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game failed");
        long kb = 0;
        std::ifstream(peakFile) >> kb;
        peakKb = std::max(peakKb, kb);
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
}

void BM_RunOneFrameHeadless(benchmark::State& state) { WholeRun(state, true, 0, false); }
void BM_RunOneFrameOffscreen(benchmark::State& state) { WholeRun(state, false, 0, false); }
void BM_RunInventoryOpenHeadless(benchmark::State& state) { WholeRun(state, true, state.range(0), true); }

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_InventoryOpen)->Apply(Sizes);
BENCHMARK(BM_InventoryClose)->Apply(Sizes);
BENCHMARK(BM_InventoryCancel)->Apply(Sizes);
BENCHMARK(BM_SteadyFrameHeadless)->Apply(Sizes);
BENCHMARK(BM_SteadyFrameOffscreen)->Apply(Sizes);
BENCHMARK(BM_BytesPerButton)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOneFrameHeadless)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOneFrameOffscreen)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunInventoryOpenHeadless)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lootline
