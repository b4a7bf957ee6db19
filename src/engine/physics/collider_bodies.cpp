#include "engine/physics/collider_bodies.h"

#include <numbers>

#include "engine/world.h"

namespace lootline::engine {

const ColliderBody& ColliderBodies::Of(b2Fixture& fixture) {
    return *reinterpret_cast<const ColliderBody*>(fixture.GetUserData().pointer);
}

void ColliderBodies::Sync(const World& world) {
    ++pass_;
    std::size_t order = 0;
    auto visit = [&](auto& self, const Node& node) -> void {
        if (!node.activeSelf() || !node.Holds(NodePart::Collider)) return;
        for (std::size_t i = 0; i < node.componentCount(); ++i) {
            auto* collider = dynamic_cast<Collider2D*>(&node.component(i));
            if (collider && collider->enabled()) Place(*collider, node, order++);
        }
        if (!node.HoldsBelow(NodePart::Collider)) return;
        for (std::size_t i = 0; i < node.childCount(); ++i) self(self, node.child(i));
    };
    for (const auto& root : world.roots()) {
        if (root->activeInHierarchy()) visit(visit, *root);
    }
    std::erase_if(entries_, [&](auto& item) {
        if (item.second->seenInPass == pass_) return false;
        Remove(*item.second);
        return true;
    });
}

void ColliderBodies::Place(Collider2D& collider, const Node& node, std::size_t treeOrder) {
    ColliderBody& entry = Slot(collider);
    entry.seenInPass = pass_;
    entry.treeOrder = treeOrder;

    const b2BodyType type = collider.dynamic ? b2_dynamicBody : b2_staticBody;
    if (entry.body->GetType() != type) entry.body->SetType(type);

    ColliderShapeKey shape = ShapeKeyOf(collider, node.lossyScale());
    if (shape != entry.shape) {  // also true while there is none
        while (b2Fixture* f = entry.body->GetFixtureList()) entry.body->DestroyFixture(f);
        entry.shape = std::move(shape);
        b2FixtureUserData data;
        data.pointer = reinterpret_cast<std::uintptr_t>(&entry);
        AddFixtures(*entry.body, *entry.shape, data);
    }

    const Vec2 p = node.worldPosition();
    const b2Vec2 position{p.x, p.y};
    const float angle = node.worldRotation() * std::numbers::pi_v<float> / 180;
    // Moving a body costs a broad-phase update, so bodies that stay put are left alone.
    if (entry.body->GetPosition() != position || entry.body->GetAngle() != angle) {
        entry.body->SetTransform(position, angle);
    }
}

ColliderBody& ColliderBodies::Slot(Collider2D& collider) {
    auto& slot = entries_[&collider];
    if (slot && !slot->collider) {
        Remove(*slot);
        slot.reset();
    }
    if (!slot) {
        slot = std::make_unique<ColliderBody>();
        slot->collider = RefOf(collider);
        b2BodyDef def;
        // A dynamic body must stay awake: contacts are only looked for around awake bodies,
        // and a body that is only ever placed would otherwise fall asleep.
        def.allowSleep = false;
        slot->body = world_.CreateBody(&def);
    }
    return *slot;
}

void ColliderBodies::Remove(ColliderBody& entry) { world_.DestroyBody(entry.body); }

}  // namespace lootline::engine
