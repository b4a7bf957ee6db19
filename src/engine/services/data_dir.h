#pragma once

#include <optional>
#include <string>

namespace lootline::engine {

// The data directory that the player named: the --data-dir value when given, else
// LOOTLINE_DATA_DIR when set and non-empty; none when the game would choose its own.
std::optional<std::string> NamedDataDir(std::optional<std::string> cliDir);

// Where the game keeps the player's data: the --data-dir value when given, else
// LOOTLINE_DATA_DIR when set and non-empty, else the user's per-app folder that SDL names
// (created by SDL if missing), without its trailing separator. Throws std::runtime_error
// when SDL cannot name one.
std::string ResolveDataDir(std::optional<std::string> cliDir);

}  // namespace lootline::engine
