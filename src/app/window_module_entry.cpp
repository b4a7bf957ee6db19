// The one name the desktop program looks up in the window module (see window_module.h).

#include <ostream>

#include "app/run_window.h"
#include "app/window_module.h"

extern "C" int lootline_run_window(const lootline::Options& options, std::ostream& out, std::ostream& err) {
    return lootline::RunWindow(options, out, err);
}
