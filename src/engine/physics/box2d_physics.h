#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/services.h"

namespace lootline::engine {

// Physics on Box2D, for what the game asks of it: rays and trigger contacts. Every collider
// follows its object, which the game moves; bodies never push one another.
//
// Rays are as long as kRayLength, hit triggers and solid colliders alike, skip layer 2, and
// report the nearest collider. A ray that starts inside a collider hits it at its origin, at
// distance 0 (the first such collider in tree order, if several hold the origin). A ray with
// no direction hits nothing. Each ray sees the tree as it is at the call, so an object moved
// earlier in the same frame is hit where it now is.
//
// A point query finds what a ray from that point would find at distance 0, and sees the tree
// as it is at the call too.
//
// A collider that lies wholly outside a RectMask above it is out of sight, as it is to drawing
// and taps: no ray or point query finds it and it is in no contact until it comes back in.
//
// A trigger contact begins when a collider starts to overlap another and at least one of
// the two is a trigger and at least one is dynamic; it is reported once per pair of
// colliders, however many pieces a polygon is cut into, and again only after the two have
// come apart. Contacts that begin in the same step come in tree order, the earlier collider
// of each pair first.
class Box2dPhysics final : public PhysicsBackend {
public:
    // Far beyond any scene (the canvas is some ten world units tall), yet finite: Box2D casts
    // segments, and an infinite one would turn its arithmetic into infinities and NaNs.
    static constexpr float kRayLength = 1e4f;
    static constexpr int kIgnoreRaycastLayer = 2;

    Box2dPhysics();
    ~Box2dPhysics() override;

    void Attach(const World& world) override { world_ = &world; }
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction) override;
    Collider2D* OverlapPoint(Vec2 point) override;
    std::vector<Collider2D*> Touching(const Collider2D& collider) override;
    void Step(World& world, float dt, std::vector<TriggerContact>& began) override;

private:
    struct State;

    std::unique_ptr<State> state_;
    const World* world_ = nullptr;
};

}  // namespace lootline::engine
