#include "app/run_headless.h"

#include <filesystem>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/asset_paths.h"
#include "app/game_components.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/headless_services.h"
#include "engine/registry.h"
#include "engine/runner/script_runner.h"
#include "engine/scene_loader.h"
#include "engine/services/build_settings.h"
#include "engine/services/data_dir.h"
#include "engine/ui/version_label.h"
#include "engine/world.h"
#include "platform/widgets.h"

namespace lootline {
namespace {

// A fixed seed makes a headless run repeat exactly; --seed picks another.
constexpr std::uint32_t kDefaultSeed = 1;
// Without a script nobody taps, so a scene that never quits is stopped after this much game time.
constexpr double kUnattendedSeconds = 10;

// Everything a run needs, set up in the order that lets a bad script fail before the scene loads.
struct Run {
    std::optional<engine::Script> script;
    std::string scene;
    std::string dataDir;
    std::uint32_t seed = kDefaultSeed;
    engine::Registry registry;
    std::unique_ptr<engine::World> world;

    explicit Run(const Options& options) {
        if (!options.script.empty()) script = engine::LoadScript(options.script);
        const std::filesystem::path assets = options.scene.empty()
                                                 ? FindAssetsDir(AssetSearch::OfThisProcess())
                                                 : AssetsDirIfAny(AssetSearch::OfThisProcess());
        scene = options.scene.empty() ? DefaultScene(assets).string() : options.scene;
        dataDir = engine::ResolveDataDir(options.dataDir);
        seed = options.seed.value_or(kDefaultSeed);
        RegisterAllComponents(registry);
        engine::BackendOptions backend{dataDir, seed, options.locale, options.verbose,
                                       engine::AdsInThisBuild() && !options.noAds};
        backend.ledgerTime = options.time;
        engine::VersionLabel::releaseAlone = options.releaseVersion;
        world = std::make_unique<engine::World>(registry, engine::MakeHeadlessServices(backend));
        engine::LoadScene(*world, scene, assets);
        // A script wakes the scene itself, after the preferences it sets first.
        if (!script) world->Awaken();
    }
};

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << seconds << " s of game time";
    return text.str();
}

// What a player would read on the screen: every active label that says something.
void PrintLabels(const engine::Node& node, const std::string& path, std::ostream& out) {
    if (!node.activeInHierarchy()) return;
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        if (const auto* label = dynamic_cast<const Text*>(&node.component(i)); label && !label->text.empty())
            out << "  " << path << ": " << engine::Quote(label->text) << "\n";
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const engine::Node& child = node.child(i);
        PrintLabels(child, path + "/" + child.name(), out);
    }
}

int RunUnattended(Run& run, std::ostream& out) {
    engine::World& world = *run.world;
    int frames = 0;
    while (!world.quitRequested() && world.timeSinceStart() < kUnattendedSeconds) {
        world.Frame();
        ++frames;
    }
    out << run.scene << ": " << frames << " frames, " << Seconds(world.timeSinceStart()) << ", seed "
        << run.seed << ", data in " << run.dataDir << (world.quitRequested() ? "; the scene quit" : "")
        << "\n";
    for (const auto& root : world.roots()) PrintLabels(*root, root->name(), out);
    return kExitOk;
}

int RunScripted(Run& run, std::ostream& out, std::ostream& err) {
    engine::HeadlessHost host;
    const engine::ScriptOutcome outcome = engine::RunScript(*run.world, host, *run.script);
    if (!outcome.passed()) {
        err << outcome.message << "\n";
        return kExitFailed;
    }
    out << run.script->file << ": " << outcome.PassedSummary() << ", " << Seconds(run.world->timeSinceStart())
        << ", seed " << run.seed << "\n";
    return kExitOk;
}

}  // namespace

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    std::unique_ptr<Run> run;
    try {
        run = std::make_unique<Run>(options);
    } catch (const std::exception& e) {
        // A bad script or scene, missing assets, or a data directory that cannot be used.
        err << "lootline: " << e.what() << "\n";
        return kExitBadInput;
    }
    return run->script ? RunScripted(*run, out, err) : RunUnattended(*run, out);
}

}  // namespace lootline
