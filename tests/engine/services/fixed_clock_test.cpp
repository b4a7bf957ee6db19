/*
 * Checks that the clock reports its set frame length whether or not it ticks.
 */
#include "engine/services/fixed_clock.h"

#include <gtest/gtest.h>

namespace lootline::engine {
namespace {

TEST(FixedClock, EveryFrameLastsTheSetLength) {
    FixedClock clock;
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 60.0f);
    clock.Tick();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 60.0f);
    clock.SetFrameLength(0.5f);
    clock.Tick();
    // Binary floats hold 0.5 and 0.25 exactly, so plain equality works.
    EXPECT_EQ(clock.DeltaTime(), 0.5f);
    EXPECT_EQ(FixedClock(0.25f).DeltaTime(), 0.25f);
}

}  // namespace
}  // namespace lootline::engine
