#pragma once

#include <chrono>
#include <optional>

namespace lootline::engine {

// Holds a window's frames to the display's pace. On the desktop that is 60 a second; in a
// browser page it is the page's next animation frame, which is also when the page shows
// what was drawn, so the game must give way to the browser there every frame.
class FramePacer {
public:
    // Returns when the next frame may start.
    void Wait();

private:
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace lootline::engine
