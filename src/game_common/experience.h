#pragma once

#include "platform/platform.h"

namespace lootline {

// What shows the level, on the well-known object "Camera": told after every award, so that
// the level bar, its number and the locks follow at once.
class FollowsExperience {
public:
    virtual void ExperienceAwarded() = 0;

protected:
    ~FollowsExperience() = default;
};

// Every case opening and every wheel spin is worth 1 to 19 points of "xp", stored at once.
void AwardExperience(Platform& platform);

}  // namespace lootline
