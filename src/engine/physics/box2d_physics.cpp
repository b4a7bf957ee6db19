#include "engine/physics/box2d_physics.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "engine/physics/collider_bodies.h"

namespace lootline::engine {
namespace {

using BodyPair = std::pair<const ColliderBody*, const ColliderBody*>;

// Either way round, the same key.
BodyPair PairOf(b2Contact& contact) {
    const ColliderBody* a = &ColliderBodies::Of(*contact.GetFixtureA());
    const ColliderBody* b = &ColliderBodies::Of(*contact.GetFixtureB());
    return std::less<>{}(a, b) ? BodyPair{a, b} : BodyPair{b, a};
}

// Box2D reports each pair of fixtures, and a polygon may be several fixtures; counting the
// touching fixture pairs of each collider pair reports the collider pair once.
class ContactCounter final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        const BodyPair pair = PairOf(*contact);
        if (touching_[pair]++ == 0) began.push_back(pair);
    }

    // Also called while a body or fixture is destroyed, so counts never outlive a body.
    void EndContact(b2Contact* contact) override {
        const auto it = touching_.find(PairOf(*contact));
        if (--it->second == 0) touching_.erase(it);
    }

    std::vector<BodyPair> began;

private:
    std::map<BodyPair, int> touching_;
};

Collider2D* Live(const ColliderBody& entry) { return entry.collider.get(); }

bool Castable(const Collider2D* collider) {
    return collider && collider->layer != Box2dPhysics::kIgnoreRaycastLayer;
}

class NearestHit final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        const ColliderBody& entry = ColliderBodies::Of(*fixture);
        Collider2D* collider = Live(entry);
        if (!Castable(collider)) return -1;
        // A ray through the corner that two items share hits both at once; the earlier in
        // tree order wins, whatever order Box2D finds them in.
        const bool tie = hit && fraction == fraction_;
        if (!tie || entry.treeOrder < order_) {
            hit = {collider, {point.x, point.y}, fraction * Box2dPhysics::kRayLength};
            fraction_ = fraction;
            order_ = entry.treeOrder;
        }
        return fraction;
    }

    std::optional<RaycastHit> hit;

private:
    float fraction_ = 0;
    std::size_t order_ = 0;
};

// Box2D's ray casts pass over a shape that holds the ray's origin, so those are found apart.
class HoldingPoint final : public b2QueryCallback {
public:
    explicit HoldingPoint(b2Vec2 point) : point_(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        const ColliderBody& entry = ColliderBodies::Of(*fixture);
        if (!Castable(Live(entry)) || !fixture->TestPoint(point_)) return true;
        if (!first || entry.treeOrder < first->treeOrder) first = &entry;
        return true;
    }

    const ColliderBody* first = nullptr;

private:
    b2Vec2 point_;
};

// Box2D's own order follows its proxies, which depend on the history of the bodies; tree
// order keeps the reports the same from run to run.
void InTreeOrder(std::vector<BodyPair>& pairs) {
    for (auto& [first, second] : pairs) {
        if (second->treeOrder < first->treeOrder) std::swap(first, second);
    }
    std::sort(pairs.begin(), pairs.end(), [](const BodyPair& x, const BodyPair& y) {
        return std::pair(x.first->treeOrder, x.second->treeOrder) <
               std::pair(y.first->treeOrder, y.second->treeOrder);
    });
}

// The fixtures whose shapes overlap one fixture's, as a sensor contact tests them.
class Overlapping final : public b2QueryCallback {
public:
    explicit Overlapping(b2Fixture& fixture) : fixture_(fixture) {}

    bool ReportFixture(b2Fixture* other) override {
        b2Body* own = fixture_.GetBody();
        b2Body* body = other->GetBody();
        if (body == own || !body->IsEnabled()) return true;
        // Box2D makes no contact between two bodies neither of which is dynamic.
        if (own->GetType() != b2_dynamicBody && body->GetType() != b2_dynamicBody) return true;
        if (b2TestOverlap(fixture_.GetShape(), 0, other->GetShape(), 0, own->GetTransform(),
                          body->GetTransform()))
            found.push_back(&ColliderBodies::Of(*other));
        return true;
    }

    std::vector<const ColliderBody*> found;

private:
    b2Fixture& fixture_;
};

}  // namespace

struct Box2dPhysics::State {
    State() { world.SetContactListener(&contacts); }

    ContactCounter contacts;
    b2World world{b2Vec2_zero};
    ColliderBodies bodies{world};
};

Box2dPhysics::Box2dPhysics() : state_(std::make_unique<State>()) {}

Box2dPhysics::~Box2dPhysics() = default;

std::optional<RaycastHit> Box2dPhysics::Raycast(Vec2 origin, Vec2 direction) {
    const float length = std::hypot(direction.x, direction.y);
    if (!(length > 0)) return std::nullopt;
    if (Collider2D* holding = OverlapPoint(origin)) return RaycastHit{holding, origin, 0};

    const b2Vec2 from{origin.x, origin.y};
    NearestHit nearest;
    const b2Vec2 to = from + (kRayLength / length) * b2Vec2{direction.x, direction.y};
    state_->world.RayCast(&nearest, from, to);
    return nearest.hit;
}

Collider2D* Box2dPhysics::OverlapPoint(Vec2 point) {
    if (world_) state_->bodies.Sync(*world_);
    const b2Vec2 at{point.x, point.y};
    HoldingPoint holding(at);
    b2AABB around;
    around.lowerBound = at;
    around.upperBound = at;
    state_->world.QueryAABB(&holding, around);
    return holding.first ? Live(*holding.first) : nullptr;
}

std::vector<Collider2D*> Box2dPhysics::Touching(const Collider2D& collider) {
    if (world_) state_->bodies.Sync(*world_);
    const ColliderBody* own = state_->bodies.Find(collider);
    if (!own || !own->body->IsEnabled()) return {};
    std::vector<const ColliderBody*> found;
    for (b2Fixture* fixture = own->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Overlapping overlapping(*fixture);
        state_->world.QueryAABB(&overlapping, fixture->GetAABB(0));
        found.insert(found.end(), overlapping.found.begin(), overlapping.found.end());
    }
    std::sort(found.begin(), found.end(),
              [](const ColliderBody* a, const ColliderBody* b) { return a->treeOrder < b->treeOrder; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider2D*> touching;
    for (const ColliderBody* entry : found) {
        Collider2D* other = Live(*entry);
        if (other && (other->isTrigger || collider.isTrigger)) touching.push_back(other);
    }
    return touching;
}

void Box2dPhysics::Step(World& world, float dt, std::vector<TriggerContact>& began) {
    state_->bodies.Sync(world);
    state_->contacts.began.clear();
    state_->world.Step(dt, 8, 3);
    std::vector<BodyPair>& pairs = state_->contacts.began;
    InTreeOrder(pairs);
    for (const auto& [first, second] : pairs) {
        Collider2D* a = Live(*first);
        Collider2D* b = Live(*second);
        if (!a || !b || !(a->isTrigger || b->isTrigger)) continue;
        began.push_back({a, b});
    }
}

}  // namespace lootline::engine
