/*
 * Converts between world rectangles, canvas units and anchored positions for the layouts.
 * CanvasRect measures and MoveInCanvas shifts, both by way of the world's UnitsPerUi. The two
 * placing functions share Put and differ in how they write: PlaceInParent always writes, PlaceCell
 * only on a change.
 */
#include "engine/layout/canvas_geometry.h"

#include <utility>

#include "engine/world.h"

namespace lootline::engine {

Rect CanvasRect(const Node& node) {
    const Rect world = node.worldRect();
    const float k = 1.0f / node.world().settings.UnitsPerUi();
    return {world.x * k, world.y * k, world.width * k, world.height * k};
}

void MoveInCanvas(Node& node, Vec2 delta) {
    // How many canvas units one of the parent's own units spans.
    const Vec2 scale = node.parent()
                           ? node.parent()->lossyScale() * (1.0f / node.world().settings.UnitsPerUi())
                           : Vec2{1, 1};
    if (scale.x == 0 || scale.y == 0) return;
    node.rect().anchoredPosition = node.rect().anchoredPosition + Vec2{delta.x / scale.x, delta.y / scale.y};
}

Vec2 AlignmentFactors(TextAlign alignment) {
    const int i = static_cast<int>(alignment);
    // Needs the enumerators to run row by row from the upper left: value 5 gives {1, 0.5}.
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

namespace {

void Put(RectTransform& r, Vec2 topLeft, Vec2 size) {
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // With a centred pivot, topLeft {10, 20} and size {100, 40} give {60, -40}.
    r.anchoredPosition = {topLeft.x + r.pivot.x * size.x, -topLeft.y - (1 - r.pivot.y) * size.y};
}

}  // namespace

void PlaceInParent(Node& node, Vec2 topLeft, Vec2 size) { Put(node.rect(), topLeft, size); }

void PlaceCell(Node& node, Vec2 topLeft, Vec2 size) {
    RectTransform placed = std::as_const(node).rect();
    Put(placed, topLeft, size);
    if (placed != std::as_const(node).rect()) node.rectAsLaidOut() = placed;
}

}  // namespace lootline::engine
