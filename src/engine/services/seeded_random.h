#pragma once

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace lootline::engine {

// The game's one random generator. Its draws depend on nothing but the seed, on every
// standard library, so a run replays exactly from its seed.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint32_t seed);

    std::int32_t IntRange(std::int32_t min, std::int32_t max) override;
    float RealRange(float a, float b) override;

private:
    std::uint32_t Next();
    // Uniform over [0, bound), bound >= 1.
    std::uint32_t Below(std::uint32_t bound);

    // std::mt19937's output sequence is fixed by the C++ standard, unlike the distributions.
    std::mt19937 engine_;
};

}  // namespace lootline::engine
