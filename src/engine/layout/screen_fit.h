#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/scene.h"

namespace lootline::engine {

// The parts of the window an object can be kept over (scene_settings.h, ScreenAreas).
enum class ScreenPart { Screen, SafeArea, Column };

constexpr auto EnumNames(ScreenPart) {
    using enum ScreenPart;
    return std::array{std::pair{"Screen", Screen}, std::pair{"SafeArea", SafeArea},
                      std::pair{"Column", Column}};
}

// Keeps the object's rectangle over a part of the window, whatever its parent's rectangle: a
// backdrop over the whole screen, a panel clear of the notch and the home bar, the pages in
// their column. It sets the object's anchors at each layout while the window changes; its
// parent must not be turned.
class ScreenFit : public Component {
public:
    static constexpr std::string_view kTypeName = "ScreenFit";
    template <class D>
    static void Describe(D& d) {
        d.Field("area", &ScreenFit::area).Field("keepAspect", &ScreenFit::keepAspect);
    }

    ScreenPart area = ScreenPart::Column;
    // Width over height that the rectangle keeps, grown about the area's centre until it covers
    // the area, so that a picture over the whole screen is never squeezed; 0 fits the area itself.
    float keepAspect = 0;

    void Arrange();
};

}  // namespace lootline::engine
