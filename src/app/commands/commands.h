#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/check_command.h"

namespace lootline {

// The designer's and the player's tools that the game's binary also is: `lootline odds`,
// `lootline check`... Given the arguments after the program's name, runs the tool that the
// first one names and returns its exit code, or nothing when the first names no tool (the
// arguments are then the game's own options). `fonts` opens the fonts `lootline check` measures
// labels by.
std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                              const FontOpener& fonts = {});

}  // namespace lootline
