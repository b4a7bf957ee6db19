/*
 * Checks the seeded generator for range, spread and repeatability. Integer ranges leave out their
 * upper bound, while real ranges accept bounds in either order and may touch both. The range tests
 * draw thousands of values from a fixed seed, so their outcome does not vary between runs. The
 * last test pins actual numbers, so a change to the algorithm or to how an output becomes a result
 * shows up there.
 */
#include "engine/services/seeded_random.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace lootline::engine {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(SeededRandom, IntRangeStaysInItsHalfOpenRangeAndReachesEveryValue) {
    SeededRandom random(7);
    struct Case {
        std::int32_t min;
        std::int32_t max;
    };
    // The last two ranges are the extremes: one is wider than a signed 32-bit difference can hold,
    // the other contains a single value.
    for (const Case& c : {Case{0, 1000}, Case{-3, 2}, Case{1, 20}, Case{kMin, kMax}, Case{kMax - 1, kMax}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t v = random.IntRange(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Widened before subtracting, because kMax - kMin is 4294967295 and would overflow 32
        // bits.
        const std::int64_t width = static_cast<std::int64_t>(c.max) - c.min;
        // Full coverage is asked of narrow ranges alone. With 19 values, as in 1 to 20, 2000 draws
        // reach them all, but they cannot be counted on to do so for 1000 values.
        if (width <= 20) {
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()), width);
        }
    }
    // An empty or reversed range is not an error; it gives its first argument.
    for (const Case& empty : {Case{5, 5}, Case{7, 3}, Case{kMax, kMin}}) {
        EXPECT_EQ(random.IntRange(empty.min, empty.max), empty.min);
    }
}

TEST(SeededRandom, RealRangeStaysBetweenItsBoundsInEitherOrder) {
    SeededRandom random(7);
    struct Case {
        float a;
        float b;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{-0.75f, 0.25f}, Case{350, -350}, Case{2, 2}}) {
        // Starts at the opposite ends, low at the upper bound and high at the lower, so that the
        // draws themselves must pull them apart.
        float low = std::max(c.a, c.b);
        float high = std::min(c.a, c.b);
        for (int i = 0; i < 2000; ++i) {
            const float v = random.RealRange(c.a, c.b);
            ASSERT_GE(v, std::min(c.a, c.b));
            ASSERT_LE(v, std::max(c.a, c.b));
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // The draws spread over the whole range, not a corner of it.
        const float width = std::max(c.a, c.b) - std::min(c.a, c.b);
        // The draws must come within one percent of each end: for 350 and -350 the width is 700
        // and the slack 7. For 2 and 2 the width is 0, so the match must be exact.
        EXPECT_LE(low - std::min(c.a, c.b), width * 0.01f);
        EXPECT_LE(std::max(c.a, c.b) - high, width * 0.01f);
    }
}

// Takes four pairs of an integer and a real, so a replay is checked across both kinds mixed. A
// double holds either of them exactly.
std::vector<double> Draws(std::uint32_t seed) {
    SeededRandom random(seed);
    std::vector<double> draws;
    for (int i = 0; i < 4; ++i) {
        draws.push_back(random.IntRange(0, 1000));
        draws.push_back(random.RealRange(0, 1));
    }
    return draws;
}

TEST(SeededRandom, ASeedReplaysTheSameDrawsOnEveryPlatform) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    // Pinned: a change here breaks every recorded replay.
    SeededRandom random(42);
    std::vector<std::int32_t> ints;
    // The order counts: the real drawn below uses the output that follows these five integers.
    for (int i = 0; i < 5; ++i) ints.push_back(random.IntRange(0, 1000));
    EXPECT_EQ(ints, (std::vector<std::int32_t>{542, 67, 876, 414, 26}));
    // The next output is 3348747335, whose top 24 bits are 13081044.
    EXPECT_EQ(random.RealRange(0, 1), 13081044 * 0x1.0p-24f);
}

}  // namespace
}  // namespace lootline::engine
