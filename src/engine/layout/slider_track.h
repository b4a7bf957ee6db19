#pragma once

#include "engine/node.h"
#include "platform/widgets.h"

namespace lootline::engine {

// Stretches the fill to the value and moves the handle to it.
void ArrangeSlider(Slider& slider);

// The value under a canvas point on the bar: the handle's area when there is a handle, else
// the fill's, else the slider's own rectangle.
float SliderValueAt(const Slider& slider, Vec2 canvasPoint);

}  // namespace lootline::engine
