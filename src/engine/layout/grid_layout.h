#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "platform/widgets.h"

namespace lootline::engine {

// Lays the object's active children out in rows of `columns` cells of one size, left to right
// and top to bottom. It leaves the object's own size alone: a list grows by its content height.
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

    // Places the cells, unless nothing they depend on changed since the last time.
    void Arrange();

    // The active children in order, row by row, when they lie where the last Arrange placed
    // them; none when something has changed since.
    const std::vector<Node*>* Arranged() const;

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

    std::optional<Placed> placed_;
    std::vector<Node*> cells_;
};

}  // namespace lootline::engine
