#pragma once

#include "engine/scene_settings.h"
#include "platform/types.h"

namespace lootline::engine {

// How far in from each edge of the window, in pixels, the screen is clear to use: a phone's
// notch, rounded corners and home bar.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Where the canvas lands in a window of `pixels`: the reference canvas scaled to the column's
// width or the safe height (or a blend of the two, by the scene's match), and the canvas
// extended over the whole window in the other direction, so there are no bars. Where that
// scale is below the scene's legible one and the window has width to spare (a landscape
// phone), the column takes the legible scale and is shorter than the reference canvas.
class CanvasView {
public:
    // `pixelsPerPoint` turns the legible scale, in window points, into the window's pixels.
    CanvasView(const SceneSettings& settings, Vec2 pixels, Insets insets = {}, float pixelsPerPoint = 1);

    float scale() const { return scale_; }  // pixels per canvas unit
    // The canvas's area in pixels, y down: the whole window.
    Rect area() const { return {0, 0, pixels_.x, pixels_.y}; }
    // The window, its safe area and the column, in canvas units.
    const ScreenAreas& areas() const { return areas_; }

    Vec2 ToPixel(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 pixel) const;

private:
    Vec2 pixels_;
    float scale_ = 1;
    ScreenAreas areas_;
};

}  // namespace lootline::engine
