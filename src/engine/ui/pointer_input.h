#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/layout/scroll_rect.h"
#include "engine/ui/draw_list.h"
#include "platform/widgets.h"

namespace lootline::engine {

class World;

// The nearest object at or above `node` that handles presses (a button, slider or input
// field), or null.
Node* PressHandler(Node* node);

// Scrolls the nearest scroll view at or around `from` that can move by `delta`, handing on
// from each one at its edge to the one around it, and returns it; the nearest one when none
// could move, none when there is no scroll view.
ScrollRect* ScrollChain(Node* from, Vec2 delta);

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// What the pointer and the keyboard do to the widgets, whatever device they come from. Points
// are in canvas units and are hit-tested against the last frame as drawn, so only what the
// player can see can be pressed.
//
// A press goes to the nearest button, slider or input field at or above the object hit; a
// button fires when the press also ends on it. A press inside a scroll view that moves further
// than a small threshold becomes a scroll instead and the button does not fire.
class PointerInput {
public:
    static constexpr float kDragThreshold = 20;

    void Down(World& world, const DrawList& frame, Vec2 point);
    void Move(World& world, const DrawList& frame, Vec2 point);
    void Up(World& world, const DrawList& frame, Vec2 point);
    // `notches` as wheels report them: x to the right, y away from the player.
    void Wheel(const DrawList& frame, Vec2 point, Vec2 notches);

    // Typing goes to the focused input field, at the caret.
    void TypeText(std::string_view utf8);
    void Key(EditKey key);
    // The whole text at once, as a system's keyboard edited it (composing, correcting,
    // deleting), with the caret at byte `caret`; the field's character limit still holds.
    void ReplaceText(std::string_view utf8, std::size_t caret);
    // The field loses the focus, as Enter does: the keyboard was closed.
    void EndEdit() { focused_ = {}; }

    // Once a frame: turns the drag of the frame into the speed a scroll view flings on with.
    void EndFrame(float dt);

    // What the drawing shows.
    const Button* hovered() const { return hovered_.get(); }
    const Button* pressed() const { return pressed_.get(); }
    InputField* focused() const;
    std::size_t caret() const;

private:
    void SetSlider(World& world, Slider& slider, Vec2 point);

    ComponentRef<Button> hovered_;
    ComponentRef<Button> pressed_;
    ComponentRef<Slider> slider_;
    ComponentRef<InputField> focused_;
    ComponentRef<ScrollRect> scroll_;
    bool scrolling_ = false;
    Vec2 pressPoint_{};
    Vec2 lastPoint_{};
    Vec2 dragThisFrame_{};
    std::size_t caret_ = 0;
};

}  // namespace lootline::engine
