#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lootline {

// Where to look for the game's assets folder.
struct AssetSearch {
    std::optional<std::string> variable;  // LOOTLINE_ASSETS, when set and non-empty
    std::filesystem::path executable;     // the running program
    std::filesystem::path workingDir;

    // This process's own: the environment, /proc/self/exe and the current directory.
    static AssetSearch OfThisProcess();
};

// Where an installed program's assets lie, from the program's folder: "../share/lootline"
// for the usual layout of bin/ and share/ under one prefix.
std::filesystem::path InstalledAssetsFromProgram();

// The assets folder: LOOTLINE_ASSETS when set, and then only there; else the first of
// <executable's dir>/<InstalledAssetsFromProgram()> (an installed game),
// <executable's dir>/../assets (a build folder in the source tree) and <working dir>/assets
// that exists. Throws std::runtime_error naming the places tried.
std::filesystem::path FindAssetsDir(const AssetSearch& search);

// The same for a run that names its own scene, which needs the folder only for the
// "assets:" names it uses: an empty path when there is none.
std::filesystem::path AssetsDirIfAny(const AssetSearch& search);

// The scene a run loads when none is named.
std::filesystem::path DefaultScene(const std::filesystem::path& assetsDir);

}  // namespace lootline
