#include "app/run_window.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/asset_paths.h"
#include "app/game_components.h"
#include "engine/registry.h"
#include "engine/runner/script_runner.h"
#include "engine/scene_loader.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/services/data_dir.h"
#include "engine/world.h"

namespace lootline {
namespace {

// Offscreen runs repeat exactly; a window a person plays in draws afresh each time.
constexpr std::uint32_t kOffscreenSeed = 1;

std::filesystem::path DemoScript(const std::filesystem::path& assetsDir) {
    return assetsDir / "scripts" / "demo.txt";
}

std::string DefaultScreenshotDir() {
    return (std::filesystem::temp_directory_path() / "lootline-screenshots").string();
}

std::uint32_t TimeSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The assets beside the program, or, for a scene named on the command line with none there,
// the folder above the scene's own.
std::filesystem::path AssetsFor(const Options& options) {
    try {
        return FindAssetsDir(AssetSearch::OfThisProcess());
    } catch (const std::runtime_error&) {
        if (options.scene.empty()) throw;
        return std::filesystem::absolute(options.scene).parent_path().parent_path();
    }
}

// A world in the window (or offscreen), with the host that drives it.
struct WindowRun {
    std::optional<engine::Script> script;
    engine::Registry registry;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WindowHost> host;

    WindowRun(const Options& options, bool offscreen) {
        const std::filesystem::path assets = AssetsFor(options);
        const std::string scriptFile = !options.script.empty() ? options.script
                                       : offscreen             ? DemoScript(assets).string()
                                                               : std::string();
        if (!scriptFile.empty()) script = engine::LoadScript(scriptFile);
        const std::string scene = options.scene.empty() ? DefaultScene(assets).string() : options.scene;
        const std::string dataDir = engine::ResolveDataDir(options.dataDir);
        const std::uint32_t seed = options.seed.value_or(offscreen ? kOffscreenSeed : TimeSeed());
        RegisterAllComponents(registry);
        engine::SdlServices sdl =
            engine::MakeSdlServices(engine::MakeHeadlessServices({dataDir, seed}),
                                    {{.offscreen = offscreen}, assets.string(), !offscreen, !offscreen});
        world = std::make_unique<engine::World>(registry, std::move(sdl.services));
        host = std::make_unique<engine::WindowHost>(
            *sdl.renderer, *sdl.audio,
            options.screenshotDir.empty() ? DefaultScreenshotDir() : options.screenshotDir, !offscreen);
        engine::LoadScene(*world, scene);
        world->Awaken();
    }
};

int Play(WindowRun& run, std::ostream& out, std::ostream& err) {
    if (!run.script) {
        run.host->Run(*run.world);
        return kExitOk;
    }
    const engine::ScriptOutcome outcome = engine::RunScript(*run.world, *run.host, *run.script);
    const auto& shots = run.host->screenshots();
    if (!shots.empty()) {
        out << shots.size() << (shots.size() == 1 ? " screenshot" : " screenshots") << " saved in "
            << std::filesystem::path(shots.front()).parent_path().string() << ":";
        for (const std::string& shot : shots) out << " " << std::filesystem::path(shot).filename().string();
        out << "\n";
    }
    if (!outcome.passed()) {
        err << outcome.message << "\n";
        return kExitFailed;
    }
    out << run.script->file << ": " << outcome.stepsPassed << " steps passed in " << outcome.frames
        << " frames\n";
    return kExitOk;
}

}  // namespace

bool HasDisplay() {
    // Whatever SDL can show a window on: a desktop's display, or the page in a browser.
    // SDL falls back on its offscreen driver, which shows nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return driver != "offscreen" && driver != "dummy";
}

int RunWindow(const Options& options, std::ostream& out, std::ostream& err) {
    const bool offscreen = !HasDisplay();
    if (offscreen) {
        out << "lootline: no display, so "
            << (options.script.empty() ? "the demo script" : options.script) << " runs offscreen\n";
    }
    std::unique_ptr<WindowRun> run;
    try {
        run = std::make_unique<WindowRun>(options, offscreen);
    } catch (const engine::SdlError& e) {
        err << "lootline: " << e.what() << "\n";
        return kExitFailed;
    } catch (const std::exception& e) {
        // A bad script or scene, missing assets, or a data directory that cannot be used.
        err << "lootline: " << e.what() << "\n";
        return kExitBadInput;
    }
    return Play(*run, out, err);
}

}  // namespace lootline
