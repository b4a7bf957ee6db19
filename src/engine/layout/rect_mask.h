#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline::engine {

// Clips the drawing and the taps of the object's descendants to its rectangle: the viewport
// of a scroll view, the window of the case strip.
class RectMask : public Component {
public:
    static constexpr std::string_view kTypeName = "RectMask";
};

}  // namespace lootline::engine
