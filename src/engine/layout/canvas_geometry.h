#pragma once

#include "engine/node.h"
#include "platform/widgets.h"

namespace lootline::engine {

// Canvas units are the UI units of the reference canvas, centred on the origin, y up: the
// space that layout, drawing and hit-testing share, whatever the window's size.

// The bounds of the object's rectangle in canvas units.
Rect CanvasRect(const Node& node);

// Moves the object by `delta` canvas units, whatever scale its parents have.
void MoveInCanvas(Node& node, Vec2 delta);

// Where the rectangle's corners sit on the horizontal (0 left, 1 right) and vertical (0 top,
// 1 bottom) axes for an alignment.
Vec2 AlignmentFactors(TextAlign alignment);

// Puts the object's rectangle at `topLeft` (measured from the parent rectangle's top-left
// corner, y down) with `size`, keeping its pivot.
void PlaceInParent(Node& node, Vec2 topLeft, Vec2 size);
// The same for a layout placing its own children (Node::rectAsLaidOut): nothing is written when
// the rectangle lies there already.
void PlaceCell(Node& node, Vec2 topLeft, Vec2 size);

}  // namespace lootline::engine
