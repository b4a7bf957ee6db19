#include "engine/layout/scroll_rect.h"

#include <cmath>

#include "engine/layout/canvas_geometry.h"

namespace lootline::engine {
namespace {

// How far the content must move along one axis to lie in range: its near edge (top or left)
// no further in than the viewport's, and when it is larger, its far edge no further in either.
// `towardNear` is +1 when moving toward the near edge raises the coordinate.
float Correction(float contentNear, float contentFar, float viewNear, float viewFar, float towardNear) {
    const float contentSize = std::abs(contentFar - contentNear);
    const float viewSize = std::abs(viewFar - viewNear);
    const float nearGap = (viewNear - contentNear) * towardNear;  // > 0: content's near edge is inside
    if (contentSize <= viewSize) return nearGap * towardNear;
    const float farGap = (contentFar - viewFar) * towardNear;  // > 0: content's far edge is inside
    if (nearGap > 0) return nearGap * towardNear;
    if (farGap > 0) return -farGap * towardNear;
    return 0;
}

}  // namespace

Node& ScrollRect::viewportNode() const {
    return viewport ? static_cast<Node&>(*viewport) : static_cast<Node&>(gameObject());
}

bool ScrollRect::ScrollBy(Vec2 delta) {
    if (!content) return false;
    Node& moved = static_cast<Node&>(*content);
    const Rect before = CanvasRect(moved);
    MoveInCanvas(moved, {horizontal ? delta.x : 0, vertical ? delta.y : 0});
    Clamp();
    const Rect after = CanvasRect(moved);
    return std::abs(after.x - before.x) + std::abs(after.y - before.y) > 0.01f;
}

void ScrollRect::Settle(float dt) {
    if (!content) return;
    if (!dragging && inertia && (velocity.x != 0 || velocity.y != 0)) {
        ScrollBy(velocity * dt);
        velocity = velocity * std::pow(decelerationRate, dt);
        if (std::abs(velocity.x) + std::abs(velocity.y) < 1) velocity = {};
    }
    Clamp();
}

void ScrollRect::Clamp() {
    const Rect c = CanvasRect(static_cast<Node&>(*content));
    const Rect v = CanvasRect(viewportNode());
    Vec2 fix{};
    if (horizontal) fix.x = Correction(c.x, c.x + c.width, v.x, v.x + v.width, -1);
    if (vertical) fix.y = Correction(c.y + c.height, c.y, v.y + v.height, v.y, 1);
    if (fix.x == 0 && fix.y == 0) return;
    // A fling that ran into an edge stops there.
    if (fix.x != 0) velocity.x = 0;
    if (fix.y != 0) velocity.y = 0;
    MoveInCanvas(static_cast<Node&>(*content), fix);
}

}  // namespace lootline::engine
