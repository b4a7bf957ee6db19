#pragma once

#include "engine/services.h"

namespace lootline::engine {

// A world without colliders: rays hit nothing and no contact begins.
class NoPhysics final : public PhysicsBackend {
public:
    std::optional<RaycastHit> Raycast(Vec2, Vec2) override { return std::nullopt; }
    void Step(World&, float, std::vector<TriggerContact>&) override {}
};

}  // namespace lootline::engine
