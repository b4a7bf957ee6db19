/*
 * Splits the work of a grid into one cheap arrangement and a placing per cell. Arrange settles the
 * origin and which children count as cells, and keeps the inputs it used so that an unchanged grid
 * returns at once. Cell derives a position from that origin and the index, so Arrange has to run
 * before it; PlaceAll does both.
 */
#include "engine/layout/grid_layout.h"

#include <algorithm>

#include "engine/layout/canvas_geometry.h"

namespace lootline::engine {

GridLayout::Placed GridLayout::Now() const {
    const Node& self = Self();
    return Placed{self.childrenVersion(), self.LocalRect(), cellSize, spacing, padding, columns,
                  childAlignment};
}

void GridLayout::Arrange() {
    Node& self = Self();
    if (placed_ == Now()) return;
    everyChild_ = self.switchedOffChildren() == 0;
    cells_.clear();
    if (!everyChild_) {
        for (std::size_t i = 0; i < self.childCount(); ++i) {
            if (self.child(i).activeSelf()) cells_.push_back(&self.child(i));
        }
    }
    const int count = static_cast<int>(cellCount());
    const int perRow = std::max(columns, 1);
    // A row that is not full is aligned by the cells it has: two cells 200 wide with spacing 10
    // make a block of 410, even with three columns.
    const int usedColumns = std::clamp(count, 1, perRow);
    const int rows = std::max((count + perRow - 1) / perRow, 1);
    const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 align = AlignmentFactors(childAlignment);
    const Rect area = self.LocalRect();
    // The factor shares out the space left over, which is negative when the block is larger than
    // the area.
    origin_ = {padding.x + (area.width - 2 * padding.x - block.x) * align.x,
               padding.y + (area.height - 2 * padding.y - block.y) * align.y};
    placed_ = Now();
    // Whoever asked where a cell was asks again, and gets it placed anew.
    self.ChildrenMoved();
    self.SetCellsOnDemand(count > 0);
}

Node& GridLayout::Cell(std::size_t index) {
    Node& cell = everyChild_ ? Self().child(index) : *cells_.at(index);
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));
    const Vec2 step{static_cast<float>(index % perRow), static_cast<float>(index / perRow)};
    PlaceCell(cell, origin_ + step * (cellSize + spacing), cellSize);
    return cell;
}

void GridLayout::PlaceAll() {
    Arrange();
    Self().SetCellsOnDemand(false);
    for (std::size_t i = 0; i < cellCount(); ++i) Cell(i);
}

}  // namespace lootline::engine
