#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace lootline {

enum class ColliderShape { Box, Circle, Polygon };

// A 2D collider on a scene object, placed by the object's world transform. Only colliders on
// objects active in hierarchy take part. Sizes are in UI units of the object's rectangle.
class Collider2D : public Component {
public:
    static constexpr std::string_view kTypeName = "Collider2D";
    template <class D>
    static void Describe(D& d) {
        d.Field("shape", &Collider2D::shape)
            .Field("size", &Collider2D::size)
            .Field("offset", &Collider2D::offset)
            .Field("radius", &Collider2D::radius)
            .Field("points", &Collider2D::points)
            .Field("isTrigger", &Collider2D::isTrigger)
            .Field("dynamic", &Collider2D::dynamic)
            .Field("layer", &Collider2D::layer);
    }

    ColliderShape shape = ColliderShape::Box;
    Vec2 size{100, 100};
    Vec2 offset{};
    float radius = 50;
    std::vector<Vec2> points;
    bool isTrigger = false;
    // A dynamic body moves with its object and reports trigger contacts.
    bool dynamic = false;
    // Layer 2 is ignored by ray casts, as the default filter asks.
    int layer = 0;
};

struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float distance = 0;

    Object& object() const { return collider->gameObject(); }
};

class Physics {
public:
    virtual ~Physics() = default;

    // The nearest collider hit by a ray from `origin` (world units) along `direction`, of
    // unbounded length, skipping the ignore-raycast layer.
    virtual std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction) = 0;

    // The first collider in tree order whose shape holds `point` (world units), skipping the
    // ignore-raycast layer as rays do; none when no collider holds it.
    virtual Collider2D* OverlapPoint(Vec2 point) = 0;

    // The colliders whose shapes overlap `collider`'s where the objects are now, and which the
    // physics step would report as its trigger contacts (a trigger on either side, a dynamic
    // body on either side), in tree order; none when it takes no part. A motion run ahead of
    // its frames asks this after each of its steps in place of the step's contacts.
    virtual std::vector<Collider2D*> Touching(const Collider2D& collider) = 0;
};

}  // namespace lootline
