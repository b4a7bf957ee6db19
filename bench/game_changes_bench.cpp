// Every action that changes the inventory, as a player meets it: from the tap to the durable
// state through the shipped scene on the real services (the disk, the ledger, the game's own
// log file), the frame that follows included, beside its floor: pugixml parsing and
// serialising the same file, one durable replacement of it and one ledger commit.
//
// Between two actions the game waits, untimed, as long as a player's taps are apart at the
// least, so that it meets the file as it left it.
//
// Goal: each action within 1.3x of its floor, from 1,000 to 200,000 items.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "change_floor.h"
#include "engine/services/disk_files.h"
#include "engine/world.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/inventory_store.h"
#include "shipped_game.h"

namespace lootline {
namespace {

const std::string kInventory = "Canvas/Center/Inventory/List";
const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";

class LowestDraws : public Random {
public:
    std::int32_t IntRange(std::int32_t min, std::int32_t) override { return min; }
    float RealRange(float a, float b) override { return a < b ? a : b; }
};

// `entries` items with save ids from 2; the first `dear` of them runed daggers (730), enough
// for a contract or a craft, the rest the catalogue in turn.
void WriteInventory(const std::string& path, std::int64_t entries, std::int64_t dear) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<root>\n";
    for (std::int64_t i = 0; i < entries; ++i)
        out << "  <InventoryDrop id=\"" << i + 2 << "\" idItems=\"" << (i < dear ? 38 : i % 62) << "\" />\n";
    out << "</root>\n";
}

// Enough dear items for every iteration of a contract of ten.
constexpr std::int64_t kDear = 400;
constexpr int kIterations = 8;

class Player : public ShippedGame {
public:
    explicit Player(std::int64_t entries)
        : ShippedGame(
              false,
              [entries](const std::string& dataDir, engine::Services& services) {
                  WriteInventory(dataDir + "/Date.xml", entries, kDear);
                  services.random = std::make_unique<LowestDraws>();
              },
              Logged::InItsFile) {}

    Object& At(const std::string& path) { return *world->Find(path); }
    void PressFirst(const std::string& list, std::size_t count) {
        Object& content = At(list);
        for (std::size_t i = 0; i < count; ++i) world->Press(*content.child(i).GetComponent<Button>());
    }
    // As long as a player's taps are apart at the least.
    static void Wait() {
        std::this_thread::sleep_for(std::chrono::nanoseconds(engine::DiskFiles::kSettlingNs));
    }
    // `done` says whether the action did what it does, so that no figure stands for a refusal;
    // what it compares with is taken in `prepare`, so that neither look at the file is timed.
    template <class Prepare, class Act, class Done>
    void Actions(benchmark::State& state, Prepare prepare, Act act, Done done) {
        for (auto _ : state) {
            state.PauseTiming();
            prepare();
            Frame();
            Wait();
            state.ResumeTiming();
            act();
            Frame();
            state.PauseTiming();
            const bool went = done();
            state.ResumeTiming();
            if (!went) {
                state.SkipWithError("the action did not go through");
                break;
            }
        }
    }
    // The entries in the file, as another reader counts them.
    std::size_t Owned() {
        std::ifstream in(dataDir() + "/Date.xml", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t count = 0;
        for (auto at = text.find("<InventoryDrop"); at != std::string::npos;
             at = text.find("<InventoryDrop", at + 1))
            ++count;
        return count;
    }
};

// The won item kept: the tap on Keep once the strip has stopped.
void BM_GameKeep(benchmark::State& state) {
    Player player(state.range(0));
    std::size_t before = 0;
    player.Tap("Canvas/Center/Cases/List/Case1");
    Coins& coins = *player.At("Camera").GetComponent<Coins>();
    player.Actions(
        state,
        [&] {
            if (coins.CoinsLoad() < 1000) coins.AddCoins(100000);
            player.Tap(kPanel + "/CaseOpner/Open");
            while (!player.Shown(kPanel + "/WinDrop")) player.Frame();
            before = player.Owned();
        },
        [&] { player.Tap(kPanel + "/Keep"); }, [&] { return player.Owned() == before + 1; });
}

// A sale from the open inventory page: the tap on an item and the one on Sell.
void BM_GameSale(benchmark::State& state) {
    Player player(state.range(0));
    std::size_t before = 0;
    player.Tap("Canvas/NavBar/Inventory");
    player.Actions(
        state, [&] { before = player.Owned(); },
        [&] {
            player.Tap(kInventory + "/Content/InvItem");
            player.Tap(kInventory + "/ToSellDrop/Image/Sell");
        },
        [&] { return player.Owned() + 1 == before; });
}

// A contract of ten items, marked on the page opened again.
void BM_GameContract(benchmark::State& state) {
    Player player(state.range(0));
    player.Tap("Canvas/NavBar/Games");
    player.Tap("Canvas/Center/Games/Contracts");
    player.Actions(
        state,
        [&] {
            if (player.Shown(kContracts + "/WinBack/Again")) {
                player.Tap(kContracts + "/WinBack/Again");
                player.Frame();
            }
            player.PressFirst(kContracts + "/List/Content", 10);
        },
        [&] { player.Tap(kContracts + "/Controls/Go"); },
        [&] { return player.Shown(kContracts + "/WinDrop"); });
}

// A craft of five items on a recipe chosen again.
void BM_GameCraft(benchmark::State& state) {
    Player player(state.range(0));
    player.Actions(
        state,
        [&] {
            player.Tap("Canvas/NavBar/Games");
            player.Tap("Canvas/Center/Games/Craft");
            player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe46");
            player.Frame();
            player.PressFirst(kCraft + "/PanelCrafting/List/Content", 5);
        },
        [&] { player.Tap(kCraft + "/PanelCrafting/Go"); },
        [&] { return player.Shown(kCraft + "/PanelCraftingResult"); });
}

// The contract list shown again after a trade of ten, which changed eleven entries: the tap on
// "Again" and the frame that follows. Goal: in proportion to what changed, plus a look at the file.
void BM_ContractAgain(benchmark::State& state) {
    Player player(state.range(0));
    player.Tap("Canvas/NavBar/Games");
    player.Tap("Canvas/Center/Games/Contracts");
    player.Actions(
        state,
        [&] {
            player.Frame();
            player.PressFirst(kContracts + "/List/Content", 10);
            player.Tap(kContracts + "/Controls/Go");
        },
        [&] { player.Tap(kContracts + "/WinBack/Again"); },
        [&] { return player.Shown(kContracts + "/Controls/Go"); });
}

// The crafting list shown on an unchanged file: the page opened again and a recipe chosen, each
// tap with the frame that follows. Goal: under 10 ms at 200,000.
void BM_CraftListUnchanged(benchmark::State& state) {
    Player player(state.range(0));
    // The list is built the first time it shows.
    player.Tap("Canvas/NavBar/Games");
    player.Tap("Canvas/Center/Games/Craft");
    player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe46");
    player.Frame();
    player.Actions(
        state, [&] { player.Tap("Canvas/NavBar/Games"); },
        [&] {
            player.Tap("Canvas/Center/Games/Craft");
            player.Frame();
            player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe46");
        },
        [&] { return player.Shown(kCraft + "/PanelCrafting/List/Content/CraftItem"); });
}

// The floor of any of them: the same file parsed, serialised and durably replaced, and one
// ledger commit, on the same services.
void BM_GameChangeFloor(benchmark::State& state) {
    Player player(state.range(0));
    Platform& platform = player.world->platform();
    const std::string path = InventoryStore::Of(platform).path();
    const std::string target = player.dataDir() + "/Floor.xml";
    for (auto _ : state) {
        state.PauseTiming();
        Player::Wait();
        state.ResumeTiming();
        ChangeFloor(platform.files, path, target);
        RowFloor(platform.ledger, 2);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(50000)->Arg(200000)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GameChangeFloor)->Apply(Sizes);
BENCHMARK(BM_GameKeep)->Apply(Sizes);
BENCHMARK(BM_GameSale)->Apply(Sizes);
BENCHMARK(BM_GameContract)->Apply(Sizes);
BENCHMARK(BM_GameCraft)->Apply(Sizes);
BENCHMARK(BM_ContractAgain)->Apply(Sizes);
BENCHMARK(BM_CraftListUnchanged)->Apply(Sizes);

}  // namespace
}  // namespace lootline
