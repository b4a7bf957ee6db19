#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ui/quad.h"
#include "platform/widgets.h"

namespace lootline::engine {

// What a text texture is made from; two runs that compare equal make the same texture.
struct TextRun {
    std::string text;
    int fontSize = 40;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    int minFontSize = 10;
    bool bold = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// One thing to draw, in canvas units, clipped to `clip`.
struct DrawCommand {
    enum class Kind { Fill, Sprite, Text };

    Kind kind = Kind::Fill;
    Quad quad;
    Rect clip;
    Color color;
    Sprite sprite;
    bool preserveAspect = false;
    // Text: the component it belongs to (its texture is cached per owner), what to lay out,
    // and how many canvas units one of the owner's own units spans (its scale on screen).
    const Component* owner = nullptr;
    TextRun text;
    Vec2 scale{1, 1};
    // In a focused input field: the byte offset of the caret, kept in view, and whether the
    // caret is in the visible half of its blink.
    std::ptrdiff_t caret = -1;
    bool caretShown = false;

    // Two lists of equal commands draw the same picture.
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// A drawn rectangle that takes taps, with the mask it is clipped by (null: the canvas).
struct HitTarget {
    Node* node = nullptr;
    Quad quad;
    Rect clip;
    const Node* mask = nullptr;
};

// One frame as drawn: commands and hit targets, both in tree order, so later ones lie on top.
struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<HitTarget> hits;

    void Clear() {
        commands.clear();
        hits.clear();
    }
    // The topmost object that takes a tap at a canvas point, or null.
    Node* TopAt(Vec2 point) const;
    // The target drawn for an object, or null when it was not drawn as one.
    const HitTarget* TargetOf(const Node& node) const;
};

}  // namespace lootline::engine
