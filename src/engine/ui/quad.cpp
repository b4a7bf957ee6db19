/*
 * Does the geometry for hit tests and clipping: point in turned rectangle, axis-aligned bounds and
 * overlap.
 */
#include "engine/ui/quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lootline::engine {
bool Quad::Contains(Vec2 p) const {
    // Turning the point back by the rotation lets the test below work on an unturned rectangle;
    // points on the edge count as inside.
    const Vec2 local = rotation == 0 ? p - center : Rotated(p - center, -rotation);
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

Rect Quad::Bounds() const {
    if (rotation == 0) return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    // Two corners are enough, as the others are their negatives: 4 by 2 turned by 90 degrees has
    // bounds of 2 by 4.
    const Vec2 a = Rotated({size.x / 2, size.y / 2}, rotation);
    const Vec2 b = Rotated({size.x / 2, -size.y / 2}, rotation);
    const float hx = std::max(std::abs(a.x), std::abs(b.x));
    const float hy = std::max(std::abs(a.y), std::abs(b.y));
    return {center.x - hx, center.y - hy, 2 * hx, 2 * hy};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

}  // namespace lootline::engine
