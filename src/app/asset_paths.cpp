/*
 * Chooses the folder the game's assets are read from. OfThisProcess takes the inputs from the
 * running process, and FindAssetsDir works from those plus checks of the disk. The last two
 * functions build on the result: one turns a failed search into an empty path, the other appends
 * the scene's place to a folder.
 */
#include "app/asset_paths.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace lootline {
namespace {

bool IsDirectory(const std::filesystem::path& path) {
    // With an error_code the call does not throw: a path that is missing or cannot be examined
    // counts as no folder.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace

std::filesystem::path InstalledAssetsFromProgram() { return LOOTLINE_INSTALLED_ASSETS; }

AssetSearch AssetSearch::OfThisProcess() {
    AssetSearch search;
    if (const char* value = std::getenv("LOOTLINE_ASSETS"); value && *value) search.variable = value;
    std::error_code ignored;
    // If the link cannot be read, the path stays empty and FindAssetsDir leaves out the two places
    // beside the program.
    search.executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    search.workingDir = std::filesystem::current_path(ignored);
    return search;
}

std::filesystem::path FindAssetsDir(const AssetSearch& search) {
    // NOTE: a variable that points nowhere is a mistake to report, not a reason to pick
    // other assets behind the player's back.
    if (search.variable) {
        if (IsDirectory(*search.variable)) return *search.variable;
        throw std::runtime_error("LOOTLINE_ASSETS is " + *search.variable + ", which is not a folder");
    }
    std::vector<std::filesystem::path> candidates;
    if (!search.executable.empty()) {
        const std::filesystem::path programDir = search.executable.parent_path();
        // Normalising works on the text alone: /opt/bin joined with ../share/lootline becomes
        // /opt/share/lootline.
        candidates.push_back((programDir / InstalledAssetsFromProgram()).lexically_normal());
        candidates.push_back((programDir / ".." / "assets").lexically_normal());
    }
    candidates.push_back(search.workingDir / "assets");
    std::string tried;
    for (const auto& candidate : candidates) {
        if (IsDirectory(candidate)) return candidate;
        tried += (tried.empty() ? "" : " or ") + candidate.string();
    }
    throw std::runtime_error("cannot find the game's assets in " + tried +
                             "; set LOOTLINE_ASSETS or pass --scene");
}

std::filesystem::path AssetsDirIfAny(const AssetSearch& search) {
    try {
        return FindAssetsDir(search);
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::filesystem::path DefaultScene(const std::filesystem::path& assetsDir) {
    return assetsDir / "scenes" / "main.json";
}

}  // namespace lootline
