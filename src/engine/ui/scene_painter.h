#pragma once

#include <cstddef>
#include <utility>

#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"

namespace lootline::engine {

class GridLayout;
class World;

// Turns the scene into what to draw and what takes taps, in tree order: parents under their
// children, earlier siblings under later ones. Only objects active in hierarchy take part; a
// RectMask clips its descendants, and the reference canvas clips everything.
class ScenePainter {
public:
    // Caret blink: on for the first half of each period.
    static constexpr double kCaretPeriod = 1.0;
    // Inside an input field, the text keeps this far from the left and right edges.
    static constexpr float kFieldPadding = 16;

    void Paint(World& world, const PointerInput& input, DrawList& out);

    // Where an object lies: its own rectangle, and the map from its own UI units to canvas
    // units. Worked out from the parent's as the walk goes down, not from the root each time.
    struct Placement {
        Rect rect;
        float a = 1, b = 0, c = 0, d = 1;  // the linear part, columns (a, b) and (c, d)
        Vec2 offset{};
        float rotation = 0;

        Vec2 Map(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
        Placement Child(const RectTransform& child) const;
        Quad quad() const;
        Vec2 scale() const;  // canvas units per own unit, along each own axis
    };

private:
    void Visit(Node& node, const Placement& parent, Rect clip, const Node* mask);
    // Of a grid's cells inside a mask, the indices [first, end) of those that may show in
    // `clip`, placed by halving instead of placing every cell of a list of thousands.
    static std::pair<std::size_t, std::size_t> ShownCells(GridLayout& grid, const Placement& placement,
                                                          const Rect& clip);
    void AddImage(const Image& image, const Quad& quad, const Rect& clip, const Button* button);
    static Placement BoxOf(const Text& text, const Placement& placement);
    void AddText(const Text& text, const Placement& object, const Rect& clip);
    void AddField(const InputField& field, const Quad& quad, Vec2 scale, const Rect& clip);

    const PointerInput* input_ = nullptr;
    DrawList* out_ = nullptr;
    bool caretOn_ = false;
};

}  // namespace lootline::engine
