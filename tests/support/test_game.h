#pragma once

#include <memory>
#include <string>

#include "app/game_components.h"
#include "engine/headless/headless_services.h"
#include "engine/node.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/services/capturing_log.h"
#include "engine/world.h"
#include "temp_dir.h"

namespace lootline::testing {

// A game on the headless backend in a temporary data directory, with every component
// registered. Swap any service in `services` before Start(); a Restart() keeps the data
// directory, as a player quitting and coming back would.
class TestGame {
public:
    TestGame() {
        RegisterAllComponents(registry);
        Reset();
    }

    // Builds the world, loads the scene file if one is given, and awakens it.
    engine::World& Start(const std::string& sceneFile = "") {
        sceneFile_ = sceneFile;
        world = std::make_unique<engine::World>(registry, std::move(services));
        if (!sceneFile.empty()) engine::LoadScene(*world, sceneFile);
        return *world;
    }
    void Awaken() { world->Awaken(); }

    // Ends the world and starts a new one on the same data directory and scene.
    engine::World& Restart() {
        world.reset();
        Reset();
        Start(sceneFile_);
        Awaken();
        return *world;
    }

    // An object under `parent` (a root when null), built without lifecycle calls until the
    // world is awake.
    engine::Node& Add(const std::string& name, engine::Node* parent = nullptr) {
        auto node = std::make_unique<engine::Node>(*world, name);
        return parent ? parent->AddChild(std::move(node)) : world->AddRoot(std::move(node));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame();
    }

    engine::CapturingLog& log() { return static_cast<engine::CapturingLog&>(world->platform().log); }
    Platform& platform() { return world->platform(); }
    std::string dataDir() const { return dir.str(); }

    TempDir dir;
    engine::Registry registry;
    engine::Services services;
    std::unique_ptr<engine::World> world;

private:
    void Reset() {
        services = engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<engine::CapturingLog>());
    }

    std::string sceneFile_;
};

}  // namespace lootline::testing
