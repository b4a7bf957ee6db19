#pragma once

#include "platform/types.h"

namespace lootline::engine {

// A drawn rectangle in canvas units: its centre, its size and its turn (degrees,
// counter-clockwise positive).
struct Quad {
    Vec2 center{};
    Vec2 size{};
    float rotation = 0;

    bool Contains(Vec2 p) const;
    friend bool operator==(const Quad&, const Quad&) = default;
    // The axis-aligned bounds of the turned rectangle.
    Rect Bounds() const;
};

// The overlap of two rectangles; empty (zero width or height) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);
bool IsEmpty(const Rect& r);

}  // namespace lootline::engine
