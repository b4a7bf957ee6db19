// The names the desktop program looks up in the window module (see window_module.h).

#include <ostream>

#include "app/run_window.h"
#include "app/window_module.h"
#include "engine/sdl/font_set.h"

extern "C" int lootline_run_window(const lootline::Options& options, std::ostream& out, std::ostream& err) {
    return lootline::RunWindow(options, out, err);
}

extern "C" lootline::engine::TextMetrics* lootline_open_fonts(const char* fontsDir, lootline::Log& log) {
    return new lootline::engine::FontSet(fontsDir, log);
}
