#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace lootline::engine {

class World;

// A scene file that cannot be loaded. The message names the file, the object path and the
// field: "assets/scenes/main.json: Canvas/Balance: Coins.startCoins: expected an integer, found a string".
// Always one line: a control character from a key, a name or a file name is written as an
// escape ("\n", "\x1b"), so that a log or a terminal shows the message as it was meant.
struct SceneFileError : std::runtime_error {
    explicit SceneFileError(const std::string& message);
};

// Builds the scene in `file` (and its base and the files it includes) into an empty world.
// Nothing is awake yet: the caller runs World::Awaken() once the whole scene is there.
// `assetsDir` is where "assets:scenes/main.json" names lead; empty when the run has none.
// Throws SceneFileError.
void LoadScene(World& world, const std::string& file, const std::filesystem::path& assetsDir = {});

}  // namespace lootline::engine
