/*
 * Measures each frame's delta from the previous tick; the first tick keeps kFirstDelta.
 */
#include "engine/sdl/real_clock.h"

#include <algorithm>

namespace lootline::engine {

void RealClock::TickAt(TimePoint now) {
    if (last_) delta_ = std::clamp(std::chrono::duration<float>(now - *last_).count(), 0.0f, kMaxDelta);
    last_ = now;
}

}  // namespace lootline::engine
