#include "engine/physics/collider_bodies.h"

#include <algorithm>
#include <numbers>

#include "engine/layout/rect_mask.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

// Touching counts as in sight: only what lies wholly outside the window is left out.
bool InSight(const b2Body& body, const Rect& view) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body.GetTransform(), i);
            if (box.lowerBound.x <= view.x + view.width && box.upperBound.x >= view.x &&
                box.lowerBound.y <= view.y + view.height && box.upperBound.y >= view.y)
                return true;
        }
    }
    return false;
}

Rect Within(const std::optional<Rect>& outer, const Rect& inner) {
    if (!outer) return inner;
    const float left = std::max(outer->x, inner.x), bottom = std::max(outer->y, inner.y);
    const float right = std::min(outer->x + outer->width, inner.x + inner.width);
    const float top = std::min(outer->y + outer->height, inner.y + inner.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

const ColliderBody& ColliderBodies::Of(b2Fixture& fixture) {
    return *reinterpret_cast<const ColliderBody*>(fixture.GetUserData().pointer);
}

const ColliderBody* ColliderBodies::Find(const Collider2D& collider) const {
    const auto found = entries_.find(&collider);
    if (found == entries_.end() || !found->second->collider || !found->second->body) return nullptr;
    return found->second.get();
}

void ColliderBodies::Sync(const World& world) {
    ++pass_;
    std::size_t order = 0;
    // `view` is the window of the masks above, in world units; none outside every mask.
    auto visit = [&](auto& self, const Node& node, std::optional<Rect> view) -> void {
        if (!node.activeSelf() || !node.Holds(NodePart::Collider)) return;
        for (std::size_t i = 0; i < node.componentCount(); ++i) {
            Component& c = node.component(i);
            // Most passes meet the colliders of the last one in the same order.
            Collider2D* collider = order < lastPass_.size() && lastPass_[order]->collider.get() == &c
                                       ? lastPass_[order]->collider.get()
                                       : dynamic_cast<Collider2D*>(&c);
            if (collider && collider->enabled()) Place(*collider, node, order++, view);
        }
        if (!node.HoldsBelow(NodePart::Collider)) return;
        // As in drawing, a mask clips what lies below it, not the object that carries it.
        if (node.GetComponent<RectMask>()) view = Within(view, node.worldRect());
        for (std::size_t i = 0; i < node.childCount(); ++i) self(self, node.child(i), view);
    };
    for (const auto& root : world.roots()) {
        if (root->activeInHierarchy()) visit(visit, *root, std::nullopt);
    }
    std::erase_if(entries_, [&](auto& item) {
        if (item.second->seenInPass == pass_) return false;
        Remove(*item.second);
        return true;
    });
    lastPass_.resize(order);
}

void ColliderBodies::Place(Collider2D& collider, const Node& node, std::size_t treeOrder,
                           const std::optional<Rect>& view) {
    ColliderBody& entry = treeOrder < lastPass_.size() && lastPass_[treeOrder]->collider.get() == &collider
                              ? *lastPass_[treeOrder]
                              : Slot(collider);
    if (treeOrder >= lastPass_.size()) lastPass_.resize(treeOrder + 1);
    lastPass_[treeOrder] = &entry;
    entry.seenInPass = pass_;
    entry.treeOrder = treeOrder;

    const b2BodyType type = collider.dynamic ? b2_dynamicBody : b2_staticBody;
    if (entry.body->GetType() != type) entry.body->SetType(type);

    // A wheel of three dozen sectors that stands still costs a few comparisons a frame.
    const std::uint32_t version = node.placementVersion();
    const bool moved = entry.placedAt != version;
    const Vec2 scale = moved || !entry.shape ? node.lossyScale() : entry.shape->scale;
    const bool reshaped = !entry.shape || !ShapeMatches(*entry.shape, collider, scale);
    if (reshaped) {
        while (b2Fixture* f = entry.body->GetFixtureList()) entry.body->DestroyFixture(f);
        entry.shape = ShapeKeyOf(collider, scale);
        b2FixtureUserData data;
        data.pointer = reinterpret_cast<std::uintptr_t>(&entry);
        AddFixtures(*entry.body, *entry.shape, data);
    }

    if (moved) {
        entry.placedAt = version;
        const Vec2 p = node.worldPosition();
        const b2Vec2 position{p.x, p.y};
        const float angle = node.worldRotation() * std::numbers::pi_v<float> / 180;
        // Moving a body costs a broad-phase update, so bodies that stay put are left alone.
        if (entry.body->GetPosition() != position || entry.body->GetAngle() != angle) {
            entry.body->SetTransform(position, angle);
        }
    }

    if (moved || reshaped || entry.view != view) {
        entry.view = view;
        const bool inSight = !view || InSight(*entry.body, *view);
        if (entry.body->IsEnabled() != inSight) entry.body->SetEnabled(inSight);
    }
}

ColliderBody& ColliderBodies::Slot(Collider2D& collider) {
    auto& slot = entries_[&collider];
    if (slot && slot->collider) return *slot;
    // An entry whose collider died is made afresh where it is: the last pass may point at it.
    if (slot)
        Remove(*slot);
    else
        slot = std::make_unique<ColliderBody>();
    *slot = ColliderBody{};
    slot->collider = RefOf(collider);
    b2BodyDef def;
    // A dynamic body must stay awake: contacts are only looked for around awake bodies,
    // and a body that is only ever placed would otherwise fall asleep.
    def.allowSleep = false;
    slot->body = world_.CreateBody(&def);
    return *slot;
}

void ColliderBodies::Remove(ColliderBody& entry) { world_.DestroyBody(entry.body); }

}  // namespace lootline::engine
