#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/polygon_triangles.h"

namespace lootline::engine {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

void AddFixture(b2Body& body, const b2Shape& shape, b2FixtureUserData userData) {
    b2FixtureDef def;
    def.shape = &shape;
    def.userData = userData;
    // Every object's place comes from the tree, so bodies must never push one another:
    // as sensors they only overlap. Which overlaps count as triggers is decided later.
    def.isSensor = true;
    body.CreateFixture(&def);
}

// Box2D welds vertices closer than half the linear slop and rejects what is left of a
// triangle that has no area; such a piece is too small to matter, so it is left out.
bool IsSolid(const Triangle& t) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 edge = t[(i + 1) % 3] - t[i];
        if (std::hypot(edge.x, edge.y) < b2_linearSlop) return false;
    }
    const Vec2 u = t[1] - t[0], w = t[2] - t[0];
    return u.x * w.y - u.y * w.x > b2_linearSlop * b2_linearSlop;
}

}  // namespace

ColliderShapeKey ShapeKeyOf(const Collider2D& c, Vec2 scale) {
    ColliderShapeKey key{c.shape, c.size, c.offset, c.radius, {}, scale};
    if (c.shape == ColliderShape::Polygon) key.points = c.points;
    return key;
}

bool ShapeMatches(const ColliderShapeKey& key, const Collider2D& c, Vec2 scale) {
    return key.shape == c.shape && key.size == c.size && key.offset == c.offset && key.radius == c.radius &&
           key.scale == scale &&
           (c.shape == ColliderShape::Polygon ? key.points == c.points : key.points.empty());
}

void AddFixtures(b2Body& body, const ColliderShapeKey& key, b2FixtureUserData userData) {
    const Vec2 centre = key.offset * key.scale;
    switch (key.shape) {
        case ColliderShape::Box: {
            const float halfWidth = std::abs(key.size.x * key.scale.x) / 2;
            const float halfHeight = std::abs(key.size.y * key.scale.y) / 2;
            if (!(halfWidth > 0 && halfHeight > 0)) return;
            b2PolygonShape box;
            box.SetAsBox(halfWidth, halfHeight, ToB2(centre), 0);
            AddFixture(body, box, userData);
            return;
        }
        case ColliderShape::Circle: {
            // A circle stays round: it takes the larger of the two scales.
            const float radius = key.radius * std::max(std::abs(key.scale.x), std::abs(key.scale.y));
            if (!(radius > 0)) return;
            b2CircleShape circle;
            circle.m_p = ToB2(centre);
            circle.m_radius = radius;
            AddFixture(body, circle, userData);
            return;
        }
        case ColliderShape::Polygon: {
            std::vector<Vec2> outline;
            outline.reserve(key.points.size());
            for (Vec2 p : key.points) outline.push_back((p + key.offset) * key.scale);
            for (const Triangle& t : Triangulate(std::move(outline))) {
                if (!IsSolid(t)) continue;
                b2PolygonShape piece;
                const b2Vec2 vertices[3] = {ToB2(t[0]), ToB2(t[1]), ToB2(t[2])};
                piece.Set(vertices, 3);
                AddFixture(body, piece, userData);
            }
            return;
        }
    }
}

}  // namespace lootline::engine
