#pragma once

#include <cmath>

namespace lootline {

// Moves `current` toward `target` by at most `maxStep` (not negative). It lands on the target
// itself once within reach, never a rounding error beside it, so the strip and the wheel can
// test for a speed of exactly 0.
inline float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return target > current ? current + maxStep : current - maxStep;
}

}  // namespace lootline
