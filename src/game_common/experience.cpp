#include "game_common/experience.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/preferences.h"
#include "platform/random.h"

namespace lootline {

void AwardExperience(Platform& platform) {
    const std::int32_t award = platform.random.IntRange(1, 20);
    // An absent "xp" reads 0, so the first award is stored as it is. Experience only grows, so
    // it stops at the largest number the store holds instead of wrapping round.
    const std::int64_t xp = std::int64_t{platform.prefs.GetInt("xp")} + award;
    platform.prefs.SetInt("xp", static_cast<std::int32_t>(
                                    std::min<std::int64_t>(xp, std::numeric_limits<std::int32_t>::max())));
}

}  // namespace lootline
