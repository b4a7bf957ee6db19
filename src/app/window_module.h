#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/ui/text_metrics.h"
#include "platform/log.h"

// The desktop program keeps SDL out of every run that needs no window: the window backend is
// lootline-window.so (in the library folder of an installed game, beside the program in a
// build), loaded only when a run opens a window (or plays offscreen). It holds RunWindow and
// the engine's SDL backend; the engine and the game it runs on are the program's own.
extern "C" int lootline_run_window(const lootline::Options& options, std::ostream& out, std::ostream& err);
// The window's fonts, to measure labels by (`lootline check`); the caller owns them, and `log`
// outlives them.
extern "C" lootline::engine::TextMetrics* lootline_open_fonts(const char* fontsDir, lootline::Log& log);

namespace lootline {

// RunWindow from the module of this program; when the module cannot be loaded, says why
// on `err` and gives kExitFailed.
int RunWindowFromModule(const Options& options, std::ostream& out, std::ostream& err);
// The fonts from the module of this program; when the module cannot be loaded, none, and why
// in `why`.
std::unique_ptr<engine::TextMetrics> FontsFromModule(const std::string& fontsDir, Log& log, std::string& why);

}  // namespace lootline
