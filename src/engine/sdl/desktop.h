#pragma once

#include <string>

namespace lootline::engine {

// True when SDL's video starts here with a driver that shows windows on a display. When no
// display answers, SDL falls back to its offscreen driver, whose windows nobody sees; that,
// like no video at all, counts as false.
bool CanShowWindows();

// Whether libwayland could find a compositor's socket from these variables: a socket handed
// over, an absolute display path, or a runtime folder to look in. Where it cannot, SDL's probe
// would still try, and libwayland prints its own error on standard error.
bool WaylandReachable(const char* socket, const char* display, const char* runtimeDir);

// Tells the player in a message box on the desktop, for faults that stop the game before its
// window could show anything. Does nothing where there is no desktop to show it on.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace lootline::engine
