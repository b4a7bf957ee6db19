#pragma once

#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider_shape.h"
#include "platform/physics.h"

namespace lootline::engine {

class Node;
class World;

// One collider's body. Fixtures point back here; the collider itself is reached only through
// its life token, so a destroyed collider reads as none.
struct ColliderBody {
    ComponentRef<Collider2D> collider;
    b2Body* body = nullptr;
    std::optional<ColliderShapeKey> shape;  // none until the first fixtures are built
    std::optional<std::uint32_t> placedAt;  // the object's placement version the body follows
    std::optional<Rect> view;               // the masks' window it was last judged against
    std::uint64_t seenInPass = 0;
    std::size_t treeOrder = 0;
};

// The Box2D bodies of the colliders that take part: enabled colliders on objects active in
// hierarchy. Each Sync brings them in line with the tree as it is now, placing again only the
// bodies whose objects moved. A collider that lies wholly outside a RectMask above it (an item
// of the case strip scrolled out of its window) is out of sight: its body is switched off, so
// no ray, point or contact finds it until it comes back in. The bodies go with the Box2D world,
// which must outlive this.
class ColliderBodies {
public:
    explicit ColliderBodies(b2World& world) : world_(world) {}
    ColliderBodies(const ColliderBodies&) = delete;
    ColliderBodies& operator=(const ColliderBodies&) = delete;

    void Sync(const World& world);

    // The body a fixture belongs to.
    static const ColliderBody& Of(b2Fixture& fixture);
    // The collider's body as the last Sync left it; none when it takes no part.
    const ColliderBody* Find(const Collider2D& collider) const;

private:
    void Place(Collider2D& collider, const Node& node, std::size_t treeOrder,
               const std::optional<Rect>& view);
    ColliderBody& Slot(Collider2D& collider);
    void Remove(ColliderBody& entry);

    b2World& world_;
    // Keyed by address only to find the slot fast: an entry whose collider died is never
    // taken for a new collider that happens to reuse the address.
    std::unordered_map<const Collider2D*, std::unique_ptr<ColliderBody>> entries_;
    std::uint64_t pass_ = 0;
    std::vector<ColliderBody*> lastPass_;  // the bodies in tree order, as the last pass met them
};

}  // namespace lootline::engine
