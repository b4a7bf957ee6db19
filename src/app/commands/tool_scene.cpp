#include "app/commands/tool_scene.h"

#include "app/asset_paths.h"
#include "app/game_components.h"
#include "engine/headless/headless_services.h"
#include "engine/scene_loader.h"
#include "engine/services/discarding_log.h"

namespace lootline {

ToolScene::ToolScene(const std::string& scene, std::uint32_t seed)
    : assets_(scene.empty() ? FindAssetsDir(AssetSearch::OfThisProcess())
                            : AssetsDirIfAny(AssetSearch::OfThisProcess())),
      file_(scene.empty() ? DefaultScene(assets_).string() : scene) {
    RegisterAllComponents(registry_);
    // What the components log while a tool works them is not the tool's report, and a tool that
    // works them a million times over keeps none of it.
    engine::Services services =
        engine::MakeMemoryServices({"", seed}, std::make_unique<engine::DiscardingLog>());
    world_ = std::make_unique<engine::World>(registry_, std::move(services));
    engine::LoadScene(*world_, file_, assets_);
    world_->Awaken();
    // The first frame, in which every component starts, as the game's first frame does.
    world_->Frame();
}

ToolScene::~ToolScene() = default;

std::string PathOf(const Object& object) {
    std::string path = object.name();
    // Parents are put in front one by one: "Cases", "Center/Cases", "Canvas/Center/Cases". A root
    // gives just its name.
    for (const Object* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

}  // namespace lootline
