#include "game_common/experience.h"

#include <cstdint>

#include "game_common/money.h"
#include "game_common/well_known.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace lootline {

void AwardExperience(Platform& platform) {
    const std::int32_t award = platform.random.IntRange(1, 20);
    // An absent "xp" reads 0, so the first award is stored as it is. Experience only grows, so
    // it stops at the largest number the store holds instead of wrapping round.
    platform.prefs.SetInt("xp", SaturateToInt32(std::int64_t{platform.prefs.GetInt("xp")} + award));
    if (Object* camera = platform.scene.Find(well_known::kCamera)) {
        if (auto* level = camera->GetComponent<FollowsExperience>()) level->ExperienceAwarded();
    }
}

}  // namespace lootline
