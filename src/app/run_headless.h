#pragma once

#include <iosfwd>

#include "app/options.h"

namespace lootline {

// Runs the game without a window and gives the exit code. With a script it plays the
// script's steps; without one it runs until the scene quits or for a bounded time. What the
// run did goes to `out`, what stopped it to `err`.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace lootline
