/*
 * Carries out a script's steps directly on the World: a tap resolves its button through
 * ReachButton before pressing it, and a drag passes its delta to ScrollChain.
 */
#include "engine/headless/headless_host.h"

#include "engine/runner/player_reach.h"
#include "engine/ui/pointer_input.h"
#include "engine/world.h"

namespace lootline::engine {

void HeadlessHost::Tap(World& world, const std::string& path) { world.Press(ReachButton(world, path)); }

void HeadlessHost::Drag(World& world, const std::string& path, Vec2 delta) {
    ScrollChain(&ReachObject(world, path), delta);
}

void HeadlessHost::Screenshot(World& /*world*/, const std::string& /*name*/) {}

void HeadlessHost::Frame(World& world) { world.Frame(); }

}  // namespace lootline::engine
