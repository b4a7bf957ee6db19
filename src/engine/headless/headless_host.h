#pragma once

#include "engine/runner/script_host.h"

namespace lootline::engine {

// The host for runs without a window: a tap presses the button directly once a player could
// reach it, frames run back to back, and there is nothing to take a screenshot of.
class HeadlessHost final : public ScriptHost {
public:
    // Throws ScriptFailure when the object is missing or inactive in hierarchy, carries no
    // Button, or its Button is switched off or not interactable.
    void Tap(World& world, const std::string& path) override;
    // Scrolls the views around the object directly: no frame is drawn to press on.
    void Drag(World& world, const std::string& path, Vec2 delta) override;
    void Screenshot(World& world, const std::string& name) override;
    void Frame(World& world) override;
};

}  // namespace lootline::engine
