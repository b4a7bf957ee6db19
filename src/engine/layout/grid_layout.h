#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "platform/widgets.h"

namespace lootline::engine {

// Lays the object's active children out in rows of `columns` cells of one size, left to right
// and top to bottom. It leaves the object's own size alone: a list grows by its content height.
//
// A cell's place follows from its index, so the cells are placed as they are asked for: the
// painter places the few it draws, and anyone asking where a cell is gets them all placed
// first. A list of thousands that lost an item near its top then costs what it shows, not what
// it holds.
class GridLayout : public Component {
public:
    static constexpr std::string_view kTypeName = "GridLayout";
    template <class D>
    static void Describe(D& d) {
        d.Field("cellSize", &GridLayout::cellSize)
            .Field("spacing", &GridLayout::spacing)
            .Field("columns", &GridLayout::columns)
            .Field("padding", &GridLayout::padding)
            .Field("childAlignment", &GridLayout::childAlignment);
    }

    Vec2 cellSize{200, 200};
    Vec2 spacing{};
    int columns = 3;
    Vec2 padding{};  // left and right, top and bottom
    TextAlign childAlignment = TextAlign::UpperLeft;

    // Works out where the cells go, unless nothing they depend on changed since the last time.
    void Arrange();

    // The cells laid out at the last Arrange: the active children, in order, row by row.
    std::size_t cellCount() const { return everyChild_ ? Self().childCount() : cells_.size(); }
    // The cell of that index, placed.
    Node& Cell(std::size_t index);
    // Every cell placed, after an Arrange.
    void PlaceAll();

private:
    struct Placed {
        std::uint32_t childrenVersion;
        Rect area;
        Vec2 cellSize, spacing, padding;
        int columns;
        TextAlign childAlignment;

        friend bool operator==(const Placed&, const Placed&) = default;
    };
    Placed Now() const;
    Node& Self() const { return static_cast<Node&>(gameObject()); }

    std::optional<Placed> placed_;
    // The first cell's top-left corner, from the object's own top-left, y down.
    Vec2 origin_{};
    // When every child is active the cells are the children, and need no list of their own.
    bool everyChild_ = true;
    std::vector<Node*> cells_;
};

}  // namespace lootline::engine
