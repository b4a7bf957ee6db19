#pragma once

#include "engine/ui/canvas_view.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"

namespace lootline::engine {

// What the device around the window adds to it: on the desktop nothing but SDL's text input;
// in the browser the page's safe areas and a real input element for the phone's keyboard
// (engine/web/screen_device.cpp).

// The insets of the safe area, in the window's points (CSS pixels in the browser).
Insets SafeAreaInPoints();

// The keyboard that types into the focused input field, once a frame after the window's
// events. On the desktop, SDL's text input, which opens an on-screen keyboard where the system
// has one. In the browser, an input element of the page laid over the field: the phone opens
// its keyboard for it and composes words in it as in any page, and what it holds becomes the
// field's text; closing the keyboard ends the edit. `pointsPerPixel` turns the view's pixels
// into the window's points.
void FollowKeyboard(PointerInput& input, const CanvasView& view, const DrawList& frame, Vec2 pointsPerPixel);

}  // namespace lootline::engine
