#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace lootline {

// One row of the achievements panel: whether the counter stored under `achievementsTeg` has
// reached `achievementsNumbers`, shown in the row's child "Progress" each time the row shows.
class Achievements : public Component {
public:
    static constexpr std::string_view kTypeName = "Achievements";
    template <class D>
    static void Describe(D& d) {
        d.Field("achievementsTeg", &Achievements::achievementsTeg)
            .Field("achievementsNumbers", &Achievements::achievementsNumbers);
    }

    std::string achievementsTeg;
    std::int32_t achievementsNumbers = 0;

    void OnEnable() override;
};

}  // namespace lootline
