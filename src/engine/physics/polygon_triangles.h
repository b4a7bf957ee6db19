#pragma once

#include <array>
#include <vector>

#include "platform/types.h"

namespace lootline::engine {

using Triangle = std::array<Vec2, 3>;

// Splits a simple polygon, of either winding and convex or not, into counter-clockwise
// triangles. Box2D takes only convex pieces of at most eight vertices, while a designer's
// outline may be any simple shape. Collinear vertices add nothing and are dropped; a
// self-crossing outline keeps only the triangles found before the crossing stops the cut.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline);

}  // namespace lootline::engine
