#pragma once

#include <iosfwd>

#include "app/options.h"

namespace lootline {

// Runs the game in a window and gives the exit code: the scene until the window closes or the
// game quits, or, with --script, the script's steps. Where SDL can show no window (no display,
// or one that does not answer) it says so in one line and plays the script (by default the
// shipped demo) on SDL's offscreen driver with the software renderer, on a fresh data folder
// unless one is named, then prints where the screenshots went. A fault that stops the start
// is also shown in a message box, since a player who started the game from the desktop sees
// no terminal.
int RunWindow(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace lootline
