#pragma once

#include "platform/platform.h"

namespace lootline {

// Every case opening and every wheel spin is worth 1 to 19 points of "xp", stored at once.
// The level is not refreshed here: the menu works it out the next time it shows.
void AwardExperience(Platform& platform);

}  // namespace lootline
