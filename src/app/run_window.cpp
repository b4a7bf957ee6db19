#include "app/run_window.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/asset_paths.h"
#include "app/game_components.h"
#include "engine/registry.h"
#include "engine/runner/script_runner.h"
#include "engine/scene_loader.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/services/build_settings.h"
#include "engine/services/data_dir.h"
#include "engine/ui/version_label.h"
#include "engine/world.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/browser_save_keeping.h"
#endif
#include "game_common/counted_text.h"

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

// A new folder of its own under the temporary folder, for a run that must not touch the
// player's save.
std::string FreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lootline-demo-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder under " + pattern);
    return pattern;
}

// Why there is no window, naming the displays that were set and did not answer.
std::string WhyNoWindow() {
    std::vector<std::string> set;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value)
            set.push_back("'" + std::string(value) + "' (" + name + ")");
    }
    if (set.empty()) return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
    if (set.size() == 1) return "the display " + set[0] + " does not answer";
    return "the displays " + set[0] + " and " + set[1] + " do not answer";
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
    engine::SdlAudio* audio = nullptr;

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
        engine::BackendOptions backend{dataDir, seed, options.locale, options.verbose,
                                       engine::AdsInThisBuild() && !options.noAds};
        backend.ledgerTime = options.time;
        engine::VersionLabel::releaseAlone = options.releaseVersion;
        engine::SdlServices sdl = engine::MakeSdlServices(
            engine::MakeHeadlessServices(backend),
            {{.offscreen = offscreen, .width = options.windowSize.width, .height = options.windowSize.height},
             assets.string(),
             // A script takes frames of a known length wherever it plays, so that a seed draws
             // the same items in a window and in the browser as headless.
             !offscreen && !script,
             !offscreen});
        audio = sdl.audio;
#ifdef __EMSCRIPTEN__
        sdl.services.saveKeeping = std::make_unique<engine::BrowserSaveKeeping>(dataDir, *sdl.services.log);
#endif
        world = std::make_unique<engine::World>(registry, std::move(sdl.services));
        host = std::make_unique<engine::WindowHost>(
            *sdl.renderer, *sdl.audio,
            options.screenshotDir.empty() ? DefaultScreenshotDir() : options.screenshotDir, !offscreen);
        engine::LoadScene(*world, scene, assets);
        // A script wakes the scene itself, after the preferences it sets first.
        if (!script) world->Awaken();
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
        out << CountedText(shots.size(), "screenshot", "screenshots") << " saved in "
            << std::filesystem::path(shots.front()).parent_path().string() << ":";
        for (const std::string& shot : shots) out << " " << std::filesystem::path(shot).filename().string();
        out << "\n";
    }
    if (!outcome.passed()) {
        err << outcome.message << "\n";
        return kExitFailed;
    }
    out << run.script->file << ": " << outcome.PassedSummary() << "\n";
    return kExitOk;
}

// Says that the run goes offscreen, and, unless the player named a data folder, gives it a
// fresh one: a demo that nobody watches must not spend the player's coins.
Options GoOffscreen(const Options& options, std::ostream& out) {
    Options offscreen = options;
    out << "lootline: " << WhyNoWindow() << ", so "
        << (options.script.empty() ? "the demo script" : options.script) << " runs offscreen";
    if (!engine::NamedDataDir(options.dataDir)) {
        offscreen.dataDir = FreshDataDir();
        out << " on a fresh data folder, " << *offscreen.dataDir << " (your own save is not touched)";
    }
    out << "\n";
    return offscreen;
}

}  // namespace

int RunWindow(const Options& options, std::ostream& out, std::ostream& err) {
    const bool offscreen = !engine::CanShowWindows();
    std::unique_ptr<WindowRun> run;
    std::string fault;
    int exitCode = kExitOk;
    try {
        run = std::make_unique<WindowRun>(offscreen ? GoOffscreen(options, out) : options, offscreen);
    } catch (const engine::SdlError& e) {
        fault = e.what();
        exitCode = kExitFailed;
    } catch (const std::exception& e) {
        // A bad script or scene, missing assets, or a data directory or store that cannot be used.
        fault = e.what();
        exitCode = kExitBadInput;
    }
    if (run) {
        const int code = Play(*run, out, err);
        run->audio->LeaveOpenAtExit();
        return code;
    }
    err << "lootline: " << fault << "\n";
    if (!offscreen) engine::ShowErrorBox("lootline cannot start", fault);
    return exitCode;
}

}  // namespace lootline
