#pragma once

#include <cstdlib>
#include <functional>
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

namespace lootline {

// The shipped scene in a fresh data directory, once its loading screen has gone, headless or in SDL's
// offscreen window with the software renderer (540 x 960, as the demo draws it). `prepare`
// fills the data directory or swaps a service before the world is made. The log is discarded
// unless the game's own log file is asked for.
class ShippedGame {
public:
    using Prepare = std::function<void(const std::string& dataDir, engine::Services& services)>;
    enum class Logged { Discarded, InItsFile };

    explicit ShippedGame(bool drawn, const Prepare& prepare = {}, Logged logged = Logged::Discarded) {
        RegisterAllComponents(registry_);
        engine::Services base = engine::MakeHeadlessServices(
            {dir_.str(), 1}, logged == Logged::Discarded ? std::make_unique<DiscardingLog>() : nullptr);
        if (prepare) prepare(dir_.str(), base);
        if (drawn) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            engine::SdlServices sdl =
                engine::MakeSdlServices(std::move(base), {{.offscreen = true}, kAssets, false, false});
            renderer = sdl.renderer;
            world = std::make_unique<engine::World>(registry_, std::move(sdl.services));
            window_ = std::make_unique<engine::WindowHost>(*sdl.renderer, *sdl.audio, dir_.str(), false);
            host = window_.get();
        } else {
            world = std::make_unique<engine::World>(registry_, std::move(base));
            host = &headless_;
        }
        engine::LoadScene(*world, kAssets + "/scenes/main.json");
        world->Awaken();
        // The loading screen covers every page until it ends, a few seconds in.
        for (int frame = 0; frame < kLoadingFrames && (frame == 0 || Shown("Loading")); ++frame)
            host->Frame(*world);
    }

    void Tap(const std::string& path) { host->Tap(*world, path); }
    void Frame() { host->Frame(*world); }
    bool Shown(const std::string& path) {
        Object* object = world->Find(path);
        return object && object->activeInHierarchy();
    }
    std::string dataDir() const { return dir_.str(); }

    std::unique_ptr<engine::World> world;
    engine::ScriptHost* host = nullptr;
    engine::SdlRenderer* renderer = nullptr;  // drawn only

private:
    inline static const std::string kAssets = LOOTLINE_SOURCE_DIR "/assets";
    static constexpr int kLoadingFrames = 60 * 10;

    testing::TempDir dir_;
    engine::Registry registry_;
    engine::HeadlessHost headless_;
    std::unique_ptr<engine::WindowHost> window_;
};

}  // namespace lootline
