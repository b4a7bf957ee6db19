#pragma once

#include <iosfwd>

#include "app/options.h"

namespace lootline {

// Runs the game in a window and gives the exit code: the scene until the window closes or the
// game quits, or, with --script, the script's steps. On a machine with no display it says so
// in one line and plays the script (by default the shipped demo) on SDL's offscreen driver
// with the software renderer, then prints where the screenshots went.
int RunWindow(const Options& options, std::ostream& out, std::ostream& err);

// True when there is a display to open a window on: DISPLAY or WAYLAND_DISPLAY is set.
bool HasDisplay();

}  // namespace lootline
