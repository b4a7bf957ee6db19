#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lootline {

// Money and counters are 32-bit in the store. Sums that can pass its limits (a dear item's
// payout, a balance near the top plus a sale) are worked out in 64 bits and stop at the
// limits instead of wrapping round.
inline std::int32_t SaturateToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace lootline
