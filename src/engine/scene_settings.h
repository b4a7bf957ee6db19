#pragma once

#include "platform/types.h"

namespace lootline::engine {

// Scene-wide settings from the scene file.
struct SceneSettings {
    Vec2 referenceSize{1080, 1920};  // the canvas as designed, in UI units
    float worldHeight = 10;          // world units spanned by the reference height
    // How the reference canvas meets a window of another shape, as canvas scalers do: 0 scales
    // it to the width (the canvas grows or shrinks in height), 1 to the height, and a value
    // between blends the two. Measured against the column, not the whole window.
    float matchWidthOrHeight = 0;
    // The widest the column of pages may be, as width over height; a wider window shows the
    // backdrop beside it. 0 lets the column take the whole width.
    float columnAspect = 0;
    // The smallest scale, in window points per canvas unit, at which the scene's smallest text
    // still reads. A window too short for the column at that scale keeps it, and the column is
    // shorter than the reference canvas: a landscape phone. 0 never raises the scale.
    float legibleScale = 0;
    float UnitsPerUi() const { return worldHeight / referenceSize.y; }
};

// What a window shows of the scene, in canvas units: y up, 0 at the window's centre.
struct ScreenAreas {
    Rect screen;  // the whole window: where the roots are laid out
    Rect safe;    // clear of a notch, rounded corners and a home bar
    Rect column;  // the safe area, no wider than the scene's column aspect, centred in it

    // A window of exactly the reference canvas's shape, with no insets.
    static ScreenAreas Reference(const SceneSettings& settings) {
        const Vec2 size = settings.referenceSize;
        const Rect all{-size.x / 2, -size.y / 2, size.x, size.y};
        return {all, all, all};
    }
    friend bool operator==(const ScreenAreas&, const ScreenAreas&) = default;
};

}  // namespace lootline::engine
