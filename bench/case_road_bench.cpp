// The case road of the shipped scene: one whole opening, from the tap on open to the frame in
// which the win view shows, at 1/60 s frames, headless and drawn offscreen; and the inventory
// page opening on 1,000 items, the tap and the one frame that lays them out.
//
// Goals: an opening's whole simulation under 50 ms of CPU headless; the inventory of 1,000
// items built within one frame of 16 ms.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

#include "../tests/support/temp_dir.h"
#include "app/game_components.h"
#include "discarding_log.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/headless_services.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/world.h"
#include "player_data/coins.h"
#include "shipped_game.h"

namespace lootline {
namespace {

const std::string kOpen = "Canvas/Center/PanelOpenCase/CaseOpner/Open";
const std::string kWinView = "Canvas/Center/PanelOpenCase/WinDrop";
const std::string kSell = "Canvas/Center/PanelOpenCase/Sell";
const std::string kSellConfirm = "Canvas/Center/PanelOpenCase/SellConfirm";

// The shipped scene in a fresh data directory, headless or in SDL's offscreen window with the
// software renderer (540 x 960, as the demo draws it).
class Game : public ShippedGame {
public:
    explicit Game(bool drawn) : ShippedGame(drawn) {}

    Coins& coins() { return *world->Find("Camera")->GetComponent<Coins>(); }

    // Once the win view has paused on the item its sale button shows; a dear item is sold after
    // a question.
    void SellTheWin() {
        while (!Shown(kSell)) Frame();
        Tap(kSell);
        Frame();
        if (Shown(kSellConfirm)) {
            Tap(kSellConfirm + "/Panel/Yes");
            Frame();
        }
    }
};

// Taps open on the Dock Crate and runs frames until the win view shows; the sale that
// returns the panel to its ready state is not counted.
void Openings(benchmark::State& state, bool drawn) {
    Game game(drawn);
    game.Tap("Canvas/Center/Cases/List/Case1");
    game.Frame();
    std::int64_t frames = 0;
    for (auto _ : state) {
        game.Tap(kOpen);
        while (!game.Shown(kWinView)) {
            game.Frame();
            ++frames;
        }
        state.PauseTiming();
        game.SellTheWin();
        if (game.coins().CoinsLoad() < 1000) game.coins().AddCoins(100000);
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_OpeningHeadless(benchmark::State& state) { Openings(state, false); }

// A long session: 20,000 openings, each won item sold, in one process. The heap in use after
// the 1,000th opening and after the last. Goal: under 10% growth between them.
void BM_LongSessionHeap(benchmark::State& state) {
    constexpr int kWarm = 1000;
    const auto openings = static_cast<int>(state.range(0));
    double warm = 0;
    double last = 0;
    for (auto _ : state) {
        Game game(false);
        game.Tap("Canvas/Center/Cases/List/Case1");
        game.Frame();
        for (int n = 1; n <= openings; ++n) {
            if (game.coins().CoinsLoad() < 1000) game.coins().AddCoins(100000);
            game.Tap(kOpen);
            game.SellTheWin();
            if (n == kWarm || n == openings) {
                malloc_trim(0);
                (n == kWarm ? warm : last) = static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
            }
        }
    }
    state.counters["heap_MB_at_1000"] = warm;
    state.counters["heap_MB_at_end"] = last;
    state.counters["growth_pct"] = warm > 0 ? (last - warm) / warm * 100 : 0;
}
void BM_OpeningOffscreen(benchmark::State& state) { Openings(state, true); }

// An inventory file of `entries` items, as the game writes it.
void WriteInventory(const std::string& dataDir, int entries) {
    std::ofstream out(dataDir + "/Date.xml", std::ios::binary | std::ios::trunc);
    out << "<root>\n";
    for (int i = 0; i < entries; ++i)
        out << "  <InventoryDrop id=\"" << i + 2 << "\" idItems=\"" << i % 62 << "\" />\n";
    out << "</root>\n";
}

// The tap on the inventory button, which builds the list, and the frame that lays it out (and
// draws it, offscreen). Leaving the page again is not counted.
void InventoryPage(benchmark::State& state, bool drawn) {
    Game game(drawn);
    WriteInventory(game.dataDir(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.Tap("Canvas/NavBar/Inventory");
        game.Frame();
        state.PauseTiming();
        game.Tap("Canvas/NavBar/Cases");
        game.Frame();
        state.ResumeTiming();
    }
}

void BM_InventoryPageHeadless(benchmark::State& state) { InventoryPage(state, false); }
void BM_InventoryPageOffscreen(benchmark::State& state) { InventoryPage(state, true); }

// For scale: one frame of the case list as the software renderer draws it, the least that any
// drawn frame costs on a machine without a graphics card. An unchanged frame is not drawn again.
void BM_CaseListFrameOffscreen(benchmark::State& state) {
    Game game(true);
    for (auto _ : state) game.Frame();
}

// The same frame drawn in full every time, as after a change. Goal: under 1.5 ms.
void CaseListFrameDrawn(benchmark::State& state, bool ownBlits) {
    Game game(true);
    game.renderer->UseOwnBlits(ownBlits);
    for (auto _ : state) {
        game.renderer->Draw(*game.world);
        game.renderer->Present();
    }
}

void BM_CaseListFrameDrawnOffscreen(benchmark::State& state) { CaseListFrameDrawn(state, true); }
// The baseline: the same frame with SDL's own blits and blended fills.
void BM_CaseListFrameDrawnOffscreenBySdl(benchmark::State& state) { CaseListFrameDrawn(state, false); }

BENCHMARK(BM_OpeningHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSessionHeap)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_OpeningOffscreen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InventoryPageHeadless)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InventoryPageOffscreen)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseListFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseListFrameDrawnOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseListFrameDrawnOffscreenBySdl)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lootline
