// Contracts and crafting in the shipped scene, headless, on the disk: a craft and a contract
// on an inventory of 10,000 items, and the contract page opening on 1,000 items, the tap and
// the one frame that lays the list out (and draws it, offscreen).
//
// A craft reads the file for the ownership check and rewrites it six times when it succeeds
// (five deletes, one append); a contract of N items rewrites it N + 1 times. Every draw here
// is the lowest the range allows, so the craft succeeds and the contract takes the dearer side.
//
// Goals: a craft under 20 ms; the contract list of 1,000 items built within one frame of 16 ms.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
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
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/world.h"
#include "minigames/contracts.h"
#include "minigames/systems_craft.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "shipped_game.h"

namespace lootline {
namespace {

const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";

class LowestDraws : public Random {
public:
    std::int32_t IntRange(std::int32_t min, std::int32_t) override { return min; }
    float RealRange(float a, float b) override { return a < b ? a : b; }
};

// `entries` items with save ids from 2; the first `dear` of them are runed daggers (730), the
// rest the catalogue in turn.
std::string InventoryText(int entries, int dear) {
    std::string text = "<root>\n";
    for (int i = 0; i < entries; ++i) {
        text += "  <InventoryDrop id=\"" + std::to_string(i + 2) + "\" idItems=\"" +
                std::to_string(i < dear ? 38 : i % 62) + "\" />\n";
    }
    return text + "</root>\n";
}

class Game : public ShippedGame {
public:
    Game(bool drawn, const std::string& inventory)
        : ShippedGame(drawn, [&](const std::string& dataDir, engine::Services& services) {
              std::ofstream(dataDir + "/Date.xml", std::ios::binary | std::ios::trunc) << inventory;
              services.random = std::make_unique<LowestDraws>();
          }) {}

    void Press(Object& button) { world->Press(*button.GetComponent<Button>()); }
    Object& At(const std::string& path) { return *world->Find(path); }
    void Restore(const std::string& inventory) {
        std::ofstream(dataDir() + "/Date.xml", std::ios::binary | std::ios::trunc) << inventory;
    }
};

// The craft control on five items of a 10,000-item inventory; the file is put back between
// crafts, and the slots stay filled, as after a craft.
void BM_Craft(benchmark::State& state) {
    const std::string inventory = InventoryText(static_cast<int>(state.range(0)), 5);
    Game game(false, inventory);
    game.Tap("Canvas/NavBar/Games");
    game.Tap("Canvas/Center/Games/Craft");
    game.Tap(kCraft + "/ItemsCraft/Recipes/Recipe46");
    game.Frame();
    Object& list = game.At(kCraft + "/PanelCrafting/List/Content");
    for (std::size_t i = 0; i < 5; ++i) game.Press(list.child(i));
    SystemsCraft& crafting = *game.At(kCraft).GetComponent<SystemsCraft>();
    for (auto _ : state) {
        crafting.Crafting();
        state.PauseTiming();
        game.Restore(inventory);
        state.ResumeTiming();
    }
}

// The contract control on the first N items of a 10,000-item inventory, N from the range.
void BM_Contract(benchmark::State& state) {
    const auto marked = static_cast<int>(state.range(1));
    const std::string inventory = InventoryText(static_cast<int>(state.range(0)), marked);
    Game game(false, inventory);
    game.Tap("Canvas/NavBar/Games");
    game.Tap("Canvas/Center/Games/Contracts");
    game.Frame();
    Object& list = game.At(kContracts + "/List/Content");
    for (int i = 0; i < marked; ++i) game.Press(list.child(static_cast<std::size_t>(i)));
    Contracts& contracts = *game.At(kContracts).GetComponent<Contracts>();
    for (auto _ : state) {
        contracts.ContractsGo();
        state.PauseTiming();
        contracts.idItemsContrack.clear();
        game.Restore(inventory);
        state.ResumeTiming();
    }
}

// The tap on the contracts card, which builds the list, and the frame that lays it out.
// Leaving the page again is not counted.
void ContractList(benchmark::State& state, bool drawn) {
    Game game(drawn, InventoryText(static_cast<int>(state.range(0)), 0));
    game.Tap("Canvas/NavBar/Games");
    game.Frame();
    for (auto _ : state) {
        game.Tap("Canvas/Center/Games/Contracts");
        game.Frame();
        state.PauseTiming();
        game.Tap("Canvas/NavBar/Games");
        game.Frame();
        state.ResumeTiming();
    }
}

void BM_ContractListHeadless(benchmark::State& state) { ContractList(state, false); }
void BM_ContractListOffscreen(benchmark::State& state) { ContractList(state, true); }

BENCHMARK(BM_Craft)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Contract)->Args({10000, 3})->Args({10000, 10})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContractListHeadless)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContractListOffscreen)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lootline
