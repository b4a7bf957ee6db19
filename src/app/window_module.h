#pragma once

#include <iosfwd>

#include "app/options.h"

// The desktop program keeps SDL out of every run that needs no window: the window backend is
// lootline-window.so (in the library folder of an installed game, beside the program in a
// build), loaded only when a run opens a window (or plays offscreen). It holds RunWindow and
// the engine's SDL backend; the engine and the game it runs on are the program's own.
extern "C" int lootline_run_window(const lootline::Options& options, std::ostream& out, std::ostream& err);

namespace lootline {

// RunWindow from the module of this program; when the module cannot be loaded, says why
// on `err` and gives kExitFailed.
int RunWindowFromModule(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace lootline
