#include "engine/ui/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace lootline::engine {

CanvasView::CanvasView(const SceneSettings& settings, Vec2 pixels, Insets insets, float pixelsPerPoint)
    : pixels_(pixels) {
    const Vec2 reference = settings.referenceSize;
    const float safeWidth = std::max(0.0f, pixels.x - insets.left - insets.right);
    const float safeHeight = std::max(0.0f, pixels.y - insets.top - insets.bottom);
    float columnWidth =
        settings.columnAspect > 0 ? std::min(safeWidth, safeHeight * settings.columnAspect) : safeWidth;
    if (columnWidth <= 0 || safeHeight <= 0 || reference.x <= 0 || reference.y <= 0) {
        // A window of no size shows nothing; the canvas keeps its reference shape meanwhile.
        areas_ = ScreenAreas::Reference(settings);
        return;
    }
    // The blend is taken on a log scale, so that a match of one half treats a window twice as
    // wide and one twice as tall alike.
    const float match = std::clamp(settings.matchWidthOrHeight, 0.0f, 1.0f);
    scale_ = std::exp2((1 - match) * std::log2(columnWidth / reference.x) +
                       match * std::log2(safeHeight / reference.y));
    // Text too small to read is worse than a column that scrolls: where the height alone held
    // the scale down, it rises to the legible one, as far as the width allows.
    const float legible = std::min(settings.legibleScale * pixelsPerPoint, safeWidth / reference.x);
    if (legible > scale_ && columnWidth < safeWidth) {
        scale_ = legible;
        columnWidth = std::min(safeWidth, std::max(columnWidth, reference.x * scale_));
    }
    const float k = 1 / scale_;
    const Vec2 size = pixels * k;
    areas_.screen = {-size.x / 2, -size.y / 2, size.x, size.y};
    areas_.safe = {areas_.screen.x + insets.left * k, areas_.screen.y + insets.bottom * k, safeWidth * k,
                   safeHeight * k};
    areas_.column = {areas_.safe.x + (safeWidth - columnWidth) * k / 2, areas_.safe.y, columnWidth * k,
                     areas_.safe.height};
}

Vec2 CanvasView::ToPixel(Vec2 canvas) const {
    return {pixels_.x / 2 + canvas.x * scale_, pixels_.y / 2 - canvas.y * scale_};
}

Vec2 CanvasView::ToCanvas(Vec2 pixel) const {
    if (scale_ <= 0) return {};
    return {(pixel.x - pixels_.x / 2) / scale_, (pixels_.y / 2 - pixel.y) / scale_};
}

}  // namespace lootline::engine
