#pragma once

#include <string>

namespace lootline::engine {

// True when SDL's video starts here with a driver that shows windows on a display. When no
// display answers, SDL falls back to its offscreen driver, whose windows nobody sees; that,
// like no video at all, counts as false.
bool CanShowWindows();

// Tells the player in a message box on the desktop, for faults that stop the game before its
// window could show anything. Does nothing where there is no desktop to show it on.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace lootline::engine
