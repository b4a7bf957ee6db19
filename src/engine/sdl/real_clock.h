#pragma once

#include <chrono>
#include <optional>

#include "engine/services.h"

namespace lootline::engine {

// Frame time from the wall clock: the real seconds since the last frame, but never more than
// kMaxDelta, so that a stall (a dragged window, a debugger) does not throw the game forward.
class RealClock final : public Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr float kMaxDelta = 0.1f;
    static constexpr float kFirstDelta = 1.0f / 60.0f;

    void Tick() override { TickAt(std::chrono::steady_clock::now()); }
    float DeltaTime() const override { return delta_; }

    void TickAt(TimePoint now);

private:
    std::optional<TimePoint> last_;
    float delta_ = kFirstDelta;
};

}  // namespace lootline::engine
