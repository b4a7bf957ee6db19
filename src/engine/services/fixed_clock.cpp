/*
 * Returns the stored frame length until SetFrameLength replaces it, so Tick has nothing to
 * measure.
 */
#include "engine/services/fixed_clock.h"

namespace lootline::engine {

FixedClock::FixedClock(float frameLength) : frameLength_(frameLength) {}

void FixedClock::SetFrameLength(float seconds) { frameLength_ = seconds; }

void FixedClock::Tick() {}

float FixedClock::DeltaTime() const { return frameLength_; }

}  // namespace lootline::engine
