#pragma once

namespace lootline::engine {

class World;

// Advances every playing Animator on an object active in hierarchy by `dt` and applies its
// tracks.
void AnimateAll(World& world, float dt);

}  // namespace lootline::engine
