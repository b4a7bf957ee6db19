#pragma once

#include "platform/types.h"

namespace lootline::engine {

// Where the reference canvas lands in a window of `pixels`: as large as fits whole, centred,
// with bars on the two sides that are left over.
class CanvasView {
public:
    CanvasView(Vec2 referenceSize, Vec2 pixels);

    float scale() const { return scale_; }  // pixels per canvas unit
    // The canvas's area in pixels, y down.
    Rect area() const { return area_; }

    Vec2 ToPixel(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 pixel) const;

private:
    Vec2 reference_;
    float scale_ = 1;
    Rect area_;
};

}  // namespace lootline::engine
