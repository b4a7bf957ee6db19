#include "app/commands/tool_scene.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <random>
#include <string_view>
#include <unistd.h>

#include "app/asset_paths.h"
#include "app/game_components.h"
#include "engine/headless/headless_services.h"
#include "engine/scene_loader.h"
#include "engine/services/capturing_log.h"

namespace lootline {
namespace {

// In memory where the system keeps a folder there: the folder is thrown away with the scene,
// and the game's writes wait for the disk, which a simulation of thousands of trades need not.
std::filesystem::path ScratchRoot() {
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

constexpr std::string_view kPrefix = "lootline-tool-";

// The folders of tools that were stopped before they could remove their own, named by the
// process that made them: one that is no longer running will never come back for its folder.
void RemoveLeftFolders(const std::filesystem::path& root) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kPrefix)) continue;
        const std::string rest = name.substr(kPrefix.size());
        pid_t pid = 0;
        const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (failed != std::errc{} || pid <= 0 || end == rest.data() + rest.size() || *end != '-') continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

std::filesystem::path FreshFolder() {
    const std::filesystem::path root = ScratchRoot();
    RemoveLeftFolders(root);
    std::random_device entropy;
    const auto folder = root / (std::string(kPrefix) + std::to_string(::getpid()) + "-" +
                                std::to_string(entropy()) + "-" + std::to_string(entropy()));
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
        world_.reset();
        std::filesystem::remove_all(dataDir_);
        throw;
    }
}

ToolScene::~ToolScene() {
    world_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

std::string PathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

}  // namespace lootline
