#pragma once

#include <string_view>
#include <vector>

#include "minigames/wheel_odds.h"
#include "platform/scene.h"

namespace lootline {

// A label of the bet page that tells a colour's share of the wheel and what it pays, worked
// out from the wheel's own sectors each time it shows, so that it cannot drift from them.
class WheelOddsText : public Component {
public:
    static constexpr std::string_view kTypeName = "WheelOddsText";
    template <class D>
    static void Describe(D& d) {
        d.Field("wheel", &WheelOddsText::wheel).Field("color", &WheelOddsText::color);
    }

    // The wheel, whose children with a polygon collider are its sectors, and the colour object
    // whose name the label is about.
    ObjectRef wheel;
    ObjectRef color;

    void OnEnable() override;
};

// The wheel's sectors as the pointer sees them: each child of `wheel` that carries a polygon
// collider, by its name and the degrees it spans around the wheel's centre.
std::vector<WheelSector> SectorsOf(const Object& wheel);

}  // namespace lootline
