/*
 * Fits the reference canvas into a window, then converts points both ways from the stored scale
 * and area, flipping y between the two.
 */
#include "engine/ui/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace lootline::engine {

CanvasView::CanvasView(Vec2 referenceSize, Vec2 pixels) : reference_(referenceSize) {
    // A 1000 by 500 canvas in 500 by 500 pixels gets min(0.5, 1) = 0.5 and an area of 500 by 250
    // starting at y 125.
    if (referenceSize.x > 0 && referenceSize.y > 0)
        scale_ = std::max(0.0f, std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y));
    const Vec2 size = referenceSize * scale_;
    // Whole-pixel bars keep the edges of the canvas sharp.
    area_ = {std::floor((pixels.x - size.x) / 2), std::floor((pixels.y - size.y) / 2), size.x, size.y};
}

Vec2 CanvasView::ToPixel(Vec2 canvas) const {
    return {area_.x + (canvas.x + reference_.x / 2) * scale_,
            area_.y + (reference_.y / 2 - canvas.y) * scale_};
}

Vec2 CanvasView::ToCanvas(Vec2 pixel) const {
    // A window with no width or height gives scale 0, which must not be divided by.
    if (scale_ <= 0) return {};
    return {(pixel.x - area_.x) / scale_ - reference_.x / 2, reference_.y / 2 - (pixel.y - area_.y) / scale_};
}

}  // namespace lootline::engine
