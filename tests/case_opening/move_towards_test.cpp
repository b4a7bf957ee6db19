#include "game_common/move_towards.h"

#include <gtest/gtest.h>

namespace lootline::testing {
namespace {

TEST(MoveTowards, StepsByAtMostTheStepAndLandsExactlyOnTheTarget) {
    const struct {
        float from, to, step, expected;
    } cases[] = {
        {-15, 0, 2.5f, -12.5f},  // a running strip slows down
        {-0.01f, 0, 0.04f, 0},   // within reach: the target itself
        {-0.04f, 0, 0.04f, 0},   // exactly one step away
        {0, -5, 0.04f, -0.04f},  // the creep
        {0, -5, 9, -5},          // never beyond the target
        {3, 10, 2, 5},           // upward
        {1, 1, 0, 1},            // already there
        {2, 3, 0, 2},            // a step of 0 stays put
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveTowards(c.from, c.to, c.step), c.expected)
            << c.from << " -> " << c.to << " by " << c.step;
    }
}

TEST(MoveTowards, ASlowingSpeedReachesExactlyZero) {
    float speed = -16.9f;
    int frames = 0;
    while (speed != 0 && frames < 1000) {
        speed = MoveTowards(speed, 0, 2.43f / 60);
        ++frames;
    }
    EXPECT_EQ(speed, 0.0f);
    EXPECT_LT(frames, 1000);
}

}  // namespace
}  // namespace lootline::testing
