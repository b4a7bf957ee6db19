#include "engine/services/seeded_random.h"

namespace lootline::engine {

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

std::uint32_t SeededRandom::Next() { return static_cast<std::uint32_t>(engine_()); }

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
    // Rejecting the lowest 2^32 mod bound values leaves a multiple of `bound` equally likely
    // outcomes, so the remainder has no bias towards small values.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

std::int32_t SeededRandom::IntRange(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(Below(span)));
}

float SeededRandom::RealRange(float a, float b) {
    // 24 bits fill a float's mantissa exactly; the sum is done in double so that bounds far
    // apart do not overflow.
    const double u = static_cast<double>(Next() >> 8) * 0x1.0p-24;
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

}  // namespace lootline::engine
