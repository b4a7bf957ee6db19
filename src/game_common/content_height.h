#pragma once

#include "platform/scene.h"

namespace lootline {

// A list container's height, the y of its rectangle's size.
inline float ContentHeight(const Object& container) { return container.rect().sizeDelta.y; }

// Grows or shrinks a list container to `h` UI units. The horizontal size goes back to 0 at the
// same time, so the container keeps the width its anchors give it.
inline void SetContentHeight(Object& container, float h) { container.rect().sizeDelta = {0, h}; }

}  // namespace lootline
