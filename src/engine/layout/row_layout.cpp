#include "engine/layout/row_layout.h"

#include "engine/layout/canvas_geometry.h"

namespace lootline::engine {

void RowLayout::Arrange() {
    Node& self = static_cast<Node&>(gameObject());
    const Rect area = self.LocalRect();
    const auto now = [&] { return Placed{self.childrenVersion(), area, spacing, padding, childAlignment}; };
    // The case strip slides every frame while its row stays as it was placed.
    if (placed_ == now()) return;
    std::vector<std::pair<Node*, Vec2>> items;
    float width = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        Node& child = self.child(i);
        if (!child.activeSelf()) continue;
        const Rect r = child.LocalRect();
        items.emplace_back(&child, Vec2{r.width, r.height});
        width += r.width + (items.size() > 1 ? spacing : 0);
    }
    const Vec2 align = AlignmentFactors(childAlignment);
    const Vec2 inner{area.width - 2 * padding.x, area.height - 2 * padding.y};
    float x = padding.x + (inner.x - width) * align.x;
    for (auto [child, size] : items) {
        PlaceInParent(*child, {x, padding.y + (inner.y - size.y) * align.y}, size);
        x += size.x + spacing;
    }
    // Taken after placing, which itself writes the children's rectangles.
    placed_ = now();
}

}  // namespace lootline::engine
