#pragma once

#include <box2d/box2d.h>
#include <vector>

#include "platform/physics.h"

namespace lootline::engine {

// Everything that decides a collider's fixtures: its own fields and its object's scale from
// UI units to world units. Fixtures are rebuilt only when this changes, since rebuilding
// ends and restarts every contact of the collider.
struct ColliderShapeKey {
    ColliderShape shape = ColliderShape::Box;
    Vec2 size;
    Vec2 offset;
    float radius = 0;
    std::vector<Vec2> points;
    Vec2 scale;

    friend bool operator==(const ColliderShapeKey&, const ColliderShapeKey&) = default;
};

ColliderShapeKey ShapeKeyOf(const Collider2D& collider, Vec2 scale);
// The same as comparing with ShapeKeyOf(collider, scale), without copying a polygon's points.
bool ShapeMatches(const ColliderShapeKey& key, const Collider2D& collider, Vec2 scale);

// Adds the fixtures of `key`, in the body's own frame, each carrying `userData`. A shape with
// no area adds none and so is never hit.
void AddFixtures(b2Body& body, const ColliderShapeKey& key, b2FixtureUserData userData);

}  // namespace lootline::engine
