// The scene loader with includes and bases: any set of files either loads or fails with one
// SceneFileError whose one line names a file; nothing else escapes and nothing crashes, also
// when the scene that loaded wakes up and plays a few frames.
//
// The input is split at each line "@@" into f0.json (the top file), f1.json, f2.json..., so
// that includes, bases and cycles between them are reachable.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "app/game_components.h"
#include "engine/headless/headless_services.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/world.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using lootline::fuzz::Require;
using lootline::fuzz::ScratchDir;

const lootline::engine::Registry& Components() {
    static const lootline::engine::Registry registry = [] {
        lootline::engine::Registry r;
        lootline::RegisterAllComponents(r);
        return r;
    }();
    return registry;
}

int WriteFiles(std::string_view input, const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    constexpr std::string_view kSplit = "\n@@\n";
    int count = 0;
    while (true) {
        const auto split = input.find(kSplit);
        std::ofstream(dir / ("f" + std::to_string(count++) + ".json"), std::ios::binary)
            << input.substr(0, split);
        if (split == std::string_view::npos) return count;
        input.remove_prefix(split + kSplit.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path files = ScratchDir() / "scene";
    WriteFiles(std::string_view(reinterpret_cast<const char*>(data), size), files);
    lootline::engine::World world(
        Components(), lootline::engine::MakeHeadlessServices({(ScratchDir() / "data").string(), 1}));
    try {
        lootline::engine::LoadScene(world, (files / "f0.json").string(), LOOTLINE_ASSETS_DIR);
        world.Awaken();
        for (int i = 0; i < 3; ++i) world.Frame();
    } catch (const lootline::engine::SceneFileError& e) {
        const std::string_view message = e.what();
        Require(message.starts_with(files.string()) || message.starts_with(LOOTLINE_ASSETS_DIR) ||
                    message.starts_with("/"),
                "a failed load names a file first", message);
        Require(message.find('\n') == std::string_view::npos, "a failed load says it in one line", message);
    }
    return 0;
}
