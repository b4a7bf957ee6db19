#include "engine/layout/grid_layout.h"

#include <algorithm>

#include "engine/layout/canvas_geometry.h"

namespace lootline::engine {

GridLayout::Placed GridLayout::Now() const {
    const Node& self = static_cast<const Node&>(gameObject());
    return Placed{self.childrenVersion(), self.LocalRect(), cellSize, spacing, padding, columns,
                  childAlignment};
}

const std::vector<Node*>* GridLayout::Arranged() const { return placed_ == Now() ? &cells_ : nullptr; }

void GridLayout::Arrange() {
    Node& self = static_cast<Node&>(gameObject());
    const Rect area = self.LocalRect();
    // Placing a list of thousands every frame would cost more than the rest of the frame; the
    // cells move only when the list, a cell's rectangle or the grid itself changed.
    if (placed_ == Now()) return;
    std::vector<Node*>& cells = cells_;
    cells.clear();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        if (self.child(i).activeSelf()) cells.push_back(&self.child(i));
    }
    if (cells.empty()) {
        placed_ = Now();
        return;
    }
    const int perRow = std::max(columns, 1);
    const int count = static_cast<int>(cells.size());
    const int usedColumns = std::min(perRow, count);
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 align = AlignmentFactors(childAlignment);
    const Vec2 origin{padding.x + (area.width - 2 * padding.x - block.x) * align.x,
                      padding.y + (area.height - 2 * padding.y - block.y) * align.y};
    for (int i = 0; i < count; ++i) {
        const Vec2 step{static_cast<float>(i % perRow), static_cast<float>(i / perRow)};
        PlaceInParent(*cells[i], origin + step * (cellSize + spacing), cellSize);
    }
    // Taken after placing, which itself writes the cells' rectangles.
    placed_ = Now();
}

}  // namespace lootline::engine
