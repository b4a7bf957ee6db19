#pragma once

#include <cstdint>

namespace lootline {

class Random {
public:
    virtual ~Random() = default;

    // Uniform over [min, max); gives min when max <= min.
    virtual std::int32_t IntRange(std::int32_t min, std::int32_t max) = 0;

    // Uniform between the two bounds, which may come in either order.
    virtual float RealRange(float a, float b) = 0;
};

}  // namespace lootline
