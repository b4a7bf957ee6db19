#include "engine/layout/slider_track.h"

#include <algorithm>
#include <utility>

#include "engine/layout/canvas_geometry.h"

namespace lootline::engine {
namespace {

const Node& TrackOf(const Slider& slider) {
    for (const ObjectRef* part : {&slider.handleRect, &slider.fillRect}) {
        if (*part && (*part)->parent()) return static_cast<const Node&>(*(*part)->parent());
    }
    return static_cast<const Node&>(slider.gameObject());
}

// Where the value sits along the bar, from 0 at the minimum to 1 at the maximum.
float SliderFraction(const Slider& slider) {
    const float span = slider.maxValue - slider.minValue;
    if (span <= 0) return 0;
    return std::clamp((slider.value - slider.minValue) / span, 0.0f, 1.0f);
}

}  // namespace

void ArrangeSlider(Slider& slider) {
    const float t = SliderFraction(slider);
    // Written only when they change: a write moves the part and everything on it.
    const auto span = [](Object& part, float from, float to) {
        const RectTransform& now = std::as_const(part).rect();
        if (now.anchorMin.x == from && now.anchorMax.x == to) return;
        part.rect().anchorMin.x = from;
        part.rect().anchorMax.x = to;
    };
    if (Object* fill = slider.fillRect.get()) span(*fill, 0, t);
    if (Object* handle = slider.handleRect.get()) span(*handle, t, t);
}

float SliderValueAt(const Slider& slider, Vec2 canvasPoint) {
    const Rect track = CanvasRect(TrackOf(slider));
    const float t = track.width > 0 ? std::clamp((canvasPoint.x - track.x) / track.width, 0.0f, 1.0f) : 0;
    return slider.minValue + t * (slider.maxValue - slider.minValue);
}

}  // namespace lootline::engine
