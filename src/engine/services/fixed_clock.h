#pragma once

#include "engine/services.h"

namespace lootline::engine {

// Every frame lasts the same time, whatever the wall clock says, so a run replays exactly.
class FixedClock : public Clock {
public:
    explicit FixedClock(float frameLength = 1.0f / 60.0f);

    void SetFrameLength(float seconds);

    void Tick() override;
    float DeltaTime() const override;

private:
    float frameLength_;
};

}  // namespace lootline::engine
