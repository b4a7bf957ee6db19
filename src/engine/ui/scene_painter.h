#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"

namespace lootline::engine {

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

private:
    void Visit(Node& node, Rect clip, const Node* mask);
    void AddImage(const Image& image, const Quad& quad, const Rect& clip, const Button* button);
    void AddText(const Text& text, const Quad& quad, Vec2 scale, const Rect& clip);
    void AddField(const InputField& field, const Quad& quad, Vec2 scale, const Rect& clip);

    const PointerInput* input_ = nullptr;
    DrawList* out_ = nullptr;
    bool caretOn_ = false;
};

// The quad of an object's own rectangle in canvas units.
Quad QuadOf(const Node& node);

}  // namespace lootline::engine
