#pragma once

namespace lootline::engine {

class World;

// Once a frame, after the updates: grids and rows place their children, sliders their fill
// and handle, scroll views carry on a fling and keep their content in range. Headless runs
// lay out too, since physics and the game read the positions.
void LayOut(World& world, float dt);

}  // namespace lootline::engine
