#pragma once

#include <optional>
#include <string>

namespace lootline::engine {

// The data directory that the player named: the --data-dir value when given, else
// LOOTLINE_DATA_DIR when set and non-empty; none when the game would choose its own.
std::optional<std::string> NamedDataDir(std::optional<std::string> cliDir);

// The user's own folder for the game, named as SDL names an app's preference folder on Unix,
// so that every build finds the same one without loading SDL: XDG_DATA_HOME/lootline/lootline,
// or, with XDG_DATA_HOME unset or empty, HOME/.local/share/lootline/lootline; made (each
// missing part for the user alone) if missing. Throws std::runtime_error when neither variable
// is set or the folder cannot be made.
std::string UsersAppFolder();

// Where the game keeps the player's data: the --data-dir value when given, else
// LOOTLINE_DATA_DIR when set and non-empty, else UsersAppFolder(). Throws std::runtime_error
// when none can be named.
std::string ResolveDataDir(std::optional<std::string> cliDir);

}  // namespace lootline::engine
