#include "engine/sdl/frame_pacer.h"

#include <thread>

namespace lootline::engine {
namespace {

constexpr auto kFrameLength = std::chrono::microseconds(16667);

}  // namespace

void FramePacer::Wait() {
    // Held to 60 a second even with vsync: a driver may claim it and not wait, a minimised
    // window presents nothing, and a fast display would run the game faster than designed.
    const auto now = std::chrono::steady_clock::now();
    if (lastFrame_ && now < *lastFrame_ + kFrameLength)
        std::this_thread::sleep_until(*lastFrame_ + kFrameLength);
    // A late frame starts the count afresh rather than rushing to catch up.
    lastFrame_ = lastFrame_ && now < *lastFrame_ + 2 * kFrameLength ? *lastFrame_ + kFrameLength : now;
}

}  // namespace lootline::engine
