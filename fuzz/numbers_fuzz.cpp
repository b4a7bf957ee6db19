// The strict number readers: the inventory's entry numbers, the runner's counts and times,
// the command line's seed. Each takes exactly an optional minus (none for the seed) and
// decimal digits within its type's range, and gives their value; times read in the printed
// form give back the same number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_components.h"
#include "app/options.h"
#include "engine/headless/headless_services.h"
#include "engine/registry.h"
#include "engine/runner/script.h"
#include "engine/world.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "player_data/inventory_store.h"

namespace {

using lootline::fuzz::Require;

// What a strict reader of [min, max] must make of `text`, written the simplest way.
std::optional<std::int64_t> Reference(std::string_view text, std::int64_t min, std::int64_t max) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > max + 1) return std::nullopt;  // beyond any range asked for; stop before it wraps
    }
    value = negative ? -value : value;
    if (value < min || value > max) return std::nullopt;
    return value;
}

void CheckRunnerNumbers(const std::string& text) {
    int count = 0;
    const bool read = lootline::engine::ReadNumber(text, count);
    const auto expected = Reference(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Require(read == expected.has_value() && (!read || count == *expected),
            "the runner reads whole numbers strictly", text);

    double seconds = 0;
    if (lootline::engine::ReadNumber(text, seconds) && std::isfinite(seconds)) {
        double again = 0;
        const std::string printed = lootline::engine::FormatNumber(seconds);
        Require(lootline::engine::ReadNumber(printed, again) && again == seconds,
                "a number of seconds printed reads back the same", text + " -> " + printed);
    }
}

void CheckSeed(const std::string& text) {
    // No sign at all for the seed, not even "-0".
    const auto expected =
        text.starts_with('-') ? std::nullopt : Reference(text, 0, std::numeric_limits<std::uint32_t>::max());
    try {
        const lootline::Options options = lootline::ParseOptions({"--seed", text});
        Require(expected && options.seed == static_cast<std::uint32_t>(*expected), "--seed reads its number",
                text);
    } catch (const lootline::UsageError&) {
        Require(!expected, "--seed takes every number from 0 to 4294967295", text);
    }
}

// A world holding only the inventory store, on a data folder of its own.
struct InventoryWorld {
    lootline::engine::Registry registry;
    std::unique_ptr<lootline::engine::World> world;
    lootline::InventoryStore* inventory = nullptr;

    InventoryWorld() {
        lootline::RegisterAllComponents(registry);
        world = std::make_unique<lootline::engine::World>(
            registry,
            lootline::engine::MakeHeadlessServices({(lootline::fuzz::ScratchDir() / "numbers").string(), 1}));
        world->Awaken();
        inventory = &lootline::InventoryStore::Of(world->platform());
    }
};

void CheckInventoryNumbers(const std::string& text) {
    static InventoryWorld game;
    lootline::Platform& platform = game.world->platform();
    lootline::XmlDocument written;
    written.root = written.Element("root");
    written.root.children.push_back(written.Element("InventoryDrop", {{"id", text}, {"idItems", "3"}}));
    // Written straight, without the game's syncs, which would cost a run most of its time.
    std::ofstream(game.inventory->path(), std::ios::binary | std::ios::trunc)
        << platform.xml.Serialize(written.root);
    // The number as the file gives it back, which the XML checks answer for.
    lootline::XmlDocument reread;
    try {
        reread = platform.xml.Parse(platform.files.ReadAllText(game.inventory->path()));
    } catch (const lootline::XmlError&) {
        return;  // the XML target answers for what the writer prints
    }
    const std::optional<std::string_view> stored =
        reread.root.children.empty() ? std::nullopt : reread.root.children[0].Attribute("id");
    Require(stored.has_value(), "the entry keeps its id attribute");
    const auto expected = Reference(*stored, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
    // An entry whose id is no 32-bit number is passed over; every other id is read exactly.
    std::optional<std::int32_t> visited;
    game.inventory->ScanEntries([&](std::int32_t id, std::int32_t) { visited = id; });
    Require(visited == expected, "the inventory reads save ids strictly and passes over the rest", *stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckRunnerNumbers(text);
    CheckSeed(text);
    CheckInventoryNumbers(text);
    return 0;
}
