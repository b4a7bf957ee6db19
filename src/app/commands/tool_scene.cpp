/*
 * Loads a scene headless on a temporary data folder and runs its first frame, so that tools can
 * work on started components. The constructor makes the folder and the world, and the destructor
 * takes them down in the opposite order.
 */
#include "app/commands/tool_scene.h"

#include <random>

#include "app/asset_paths.h"
#include "app/game_components.h"
#include "engine/headless/headless_services.h"
#include "engine/scene_loader.h"
#include "engine/services/capturing_log.h"

namespace lootline {
namespace {

// Two random numbers in the name keep scenes that are alive together in separate folders.
std::filesystem::path FreshFolder() {
    std::random_device entropy;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("lootline-tool-" + std::to_string(entropy()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

ToolScene::ToolScene(const std::string& scene, std::uint32_t seed)
    : assets_(scene.empty() ? FindAssetsDir(AssetSearch::OfThisProcess())
                            : AssetsDirIfAny(AssetSearch::OfThisProcess())),
      file_(scene.empty() ? DefaultScene(assets_).string() : scene),
      dataDir_(FreshFolder()) {
    RegisterAllComponents(registry_);
    // What the components log while a tool works them is not the tool's report.
    engine::Services services =
        engine::MakeHeadlessServices({dataDir_.string(), seed}, std::make_unique<engine::CapturingLog>());
    world_ = std::make_unique<engine::World>(registry_, std::move(services));
    try {
        engine::LoadScene(*world_, file_, assets_);
        world_->Awaken();
        // The first frame, in which every component starts, as the game's first frame does.
        world_->Frame();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the world and the folder are
        // cleared by hand, the world first because its services use the folder.
        world_.reset();
        std::filesystem::remove_all(dataDir_);
        throw;
    }
}

ToolScene::~ToolScene() {
    world_.reset();
    // With an error code remove_all reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

std::string PathOf(const Object& object) {
    std::string path = object.name();
    // Parents are put in front one by one: "Cases", "Center/Cases", "Canvas/Center/Cases". A root
    // gives just its name.
    for (const Object* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

}  // namespace lootline
