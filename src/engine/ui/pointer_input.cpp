/*
 * Turns pointer, wheel and key events into button presses, slider values, scrolling and text
 * edits. Down chooses the targets from the topmost object in the drawn frame and its ancestors,
 * Move drives the slider or the scroll view, and Up ends the press and fires what remains of it.
 * EndFrame turns the drag gathered since the last frame into scroll velocity. The focused field
 * and its caret outlast the press and are what the text methods work on.
 */
#include "engine/ui/pointer_input.h"

#include <cmath>

#include "engine/layout/slider_track.h"
#include "engine/ui/utf8.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

ScrollRect* ScrollHandler(Node* node) {
    for (; node; node = node->parent()) {
        if (auto* scroll = node->GetComponent<ScrollRect>(); scroll && scroll->enabled()) return scroll;
    }
    return nullptr;
}

// The scroll view around this one, where a drag goes once this one is at its edge.
ScrollRect* OuterScroll(const ScrollRect& scroll) {
    return ScrollHandler(static_cast<Node&>(scroll.gameObject()).parent());
}

template <class T>
ComponentRef<T> RefOrNone(T* component) {
    return component ? RefOf(*component) : ComponentRef<T>{};
}

// Accepts null, so callers can pass a reference's target without testing it first.
bool Usable(const Component* c) { return c && c->enabled() && c->gameObject().activeInHierarchy(); }

}  // namespace

// Offers the movement from the innermost view outwards and returns the first whose ScrollBy
// accepts it. When none does, the nearest usable view is returned so that the drag still has an
// owner; null means there was no usable view.
ScrollRect* ScrollChain(Node* from, Vec2 delta) {
    ScrollRect* nearest = nullptr;
    for (ScrollRect* s = ScrollHandler(from); s; s = OuterScroll(*s)) {
        if (!Usable(s)) continue;
        if (!nearest) nearest = s;
        if (s->ScrollBy(delta)) return s;
    }
    return nearest;
}

// Does not look at interactable, so a disabled button still ends the search and its press never
// reaches a control further up.
Node* PressHandler(Node* node) {
    for (; node; node = node->parent()) {
        if (node->GetComponent<Button>() || node->GetComponent<Slider>() || node->GetComponent<InputField>())
            return node;
    }
    return nullptr;
}

InputField* PointerInput::focused() const {
    InputField* field = focused_.get();
    return Usable(field) && field->interactable ? field : nullptr;
}

std::size_t PointerInput::caret() const {
    const InputField* field = focused();
    // The game may have changed the text since the caret was put there.
    return field ? CharacterBoundary(field->text, caret_) : 0;
}

// The scroll view is remembered even when nothing pressable was hit, so a drag can start on plain
// content.
void PointerInput::Down(World& world, const DrawList& frame, Vec2 point) {
    Node* hit = frame.TopAt(point);
    Node* handler = PressHandler(hit);
    pressPoint_ = lastPoint_ = point;
    dragThisFrame_ = {};
    scrolling_ = false;
    pressed_ = {};
    slider_ = {};
    scroll_ = RefOrNone(ScrollHandler(hit));

    auto* field = handler ? handler->GetComponent<InputField>() : nullptr;
    if (field && field->interactable) {
        // Pressing the field that already has focus keeps its caret; a newly focused one starts at
        // the end of its text.
        if (field != focused_.get()) caret_ = field->text.size();
        focused_ = RefOf(*field);
    } else {
        focused_ = {};
    }
    if (!handler) return;
    if (auto* button = handler->GetComponent<Button>(); button && button->interactable)
        pressed_ = RefOf(*button);
    if (auto* slider = handler->GetComponent<Slider>(); slider && slider->interactable) {
        slider_ = RefOf(*slider);
        // A slider claims the whole drag, so the page around it stays still.
        scroll_ = {};
        SetSlider(world, *slider, point);
    }
    hovered_ = RefOrNone(handler->GetComponent<Button>());
}

void PointerInput::Move(World& world, const DrawList& frame, Vec2 point) {
    Node* handler = PressHandler(frame.TopAt(point));
    hovered_ = RefOrNone(handler ? handler->GetComponent<Button>() : nullptr);
    const Vec2 step = point - lastPoint_;
    lastPoint_ = point;
    if (Slider* slider = slider_.get(); Usable(slider)) {
        SetSlider(world, *slider, point);
        return;
    }
    ScrollRect* scroll = scroll_.get();
    if (!Usable(scroll)) return;
    if (!scrolling_) {
        // Measured from where the press began, not from the last event, so slow small steps add
        // up: 3 across and 4 up counts as 5.
        const Vec2 moved = point - pressPoint_;
        if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
        // The press becomes a scroll: the button under the finger no longer fires.
        scrolling_ = true;
        pressed_ = {};
        // A list at its edge hands the drag on to the view around it: the page that scrolls.
        scroll = ScrollChain(&static_cast<Node&>(scroll->gameObject()), moved);
        // The view that took the drag keeps it until release; later steps go straight to it, not
        // through the chain.
        scroll_ = RefOf(*scroll);
        scroll->dragging = true;
        scroll->velocity = {};
        // Counts the full distance since the press, matching what ScrollChain was given.
        dragThisFrame_ = dragThisFrame_ + moved;
        return;
    }
    scroll->ScrollBy(step);
    dragThisFrame_ = dragThisFrame_ + step;
}

// The final movement is applied first, since it may turn the press into a scroll and so cancel the
// button.
void PointerInput::Up(World& world, const DrawList& frame, Vec2 point) {
    Move(world, frame, point);
    if (ScrollRect* scroll = scroll_.get()) scroll->dragging = false;
    Button* button = pressed_.get();
    const bool releasedOnIt = button && PressHandler(frame.TopAt(point)) == &button->gameObject();
    Slider* slider = slider_.get();
    // The press is cleared before the callbacks run, so they find no press in progress.
    pressed_ = {};
    slider_ = {};
    scroll_ = {};
    scrolling_ = false;
    if (Usable(slider)) world.Invoke(slider->onRelease, slider->gameObject());
    if (releasedOnIt && Usable(button) && button->interactable) world.Press(*button);
}

void PointerInput::Wheel(const DrawList& frame, Vec2 point, Vec2 notches) {
    for (ScrollRect* scroll = ScrollHandler(frame.TopAt(point)); scroll; scroll = OuterScroll(*scroll)) {
        if (!Usable(scroll)) continue;
        // A view that does not scroll vertically takes the ordinary wheel sideways: notches of (0,
        // 1) give 1 sideways there, and 0 in a vertical view.
        const float sideways = -notches.x + (scroll->vertical ? 0 : notches.y);
        scroll->velocity = {};
        if (scroll->ScrollBy(Vec2{sideways, -notches.y} * scroll->wheelStep)) return;
    }
}

void PointerInput::TypeText(std::string_view utf8) {
    InputField* field = focused();
    if (!field) return;
    std::size_t at = caret();
    if (field->characterLimit > 0) {
        const std::size_t have = CharacterCount(field->text);
        // Tested before subtracting because the sizes are unsigned and the text may already exceed
        // the limit. With a limit of 10 and 8 characters present, room is 2.
        const std::size_t room =
            have < static_cast<std::size_t>(field->characterLimit) ? field->characterLimit - have : 0;
        utf8 = FirstCharacters(utf8, room);
    }
    field->text.insert(at, utf8);
    caret_ = at + utf8.size();
}

void PointerInput::ReplaceText(std::string_view utf8, std::size_t caret) {
    InputField* field = focused();
    if (!field) return;
    if (field->characterLimit > 0)
        utf8 = FirstCharacters(utf8, static_cast<std::size_t>(field->characterLimit));
    field->text.assign(utf8);
    // Fitted to the stored text, which the limit may have cut shorter than the text the caret was
    // given for.
    caret_ = CharacterBoundary(field->text, caret);
}

void PointerInput::Key(EditKey key) {
    InputField* field = focused();
    if (!field) return;
    std::string& text = field->text;
    const std::size_t at = caret();
    switch (key) {
        case EditKey::Backspace: {
            const std::size_t from = PreviousCharacter(text, at);
            text.erase(from, at - from);
            caret_ = from;
            break;
        }
        case EditKey::Delete: text.erase(at, NextCharacter(text, at) - at); break;
        case EditKey::Left: caret_ = PreviousCharacter(text, at); break;
        case EditKey::Right: caret_ = NextCharacter(text, at); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = text.size(); break;
        case EditKey::Enter: focused_ = {}; break;
    }
}

void PointerInput::EndFrame(float dt) {
    if (ScrollRect* scroll = scroll_.get(); scrolling_ && scroll && dt > 0) {
        const Vec2 speed = dragThisFrame_ * (1 / dt);
        // Mostly the latest frame, with a fifth of the old velocity to smooth it. A drag of 30
        // units in 0.02 s is 1500 per second, giving 1200 from rest; a frame held still leaves a
        // fifth.
        scroll->velocity = scroll->velocity * 0.2f + speed * 0.8f;
    }
    dragThisFrame_ = {};
}

void PointerInput::SetSlider(World& world, Slider& slider, Vec2 point) {
    const float value = SliderValueAt(slider, point);
    // The callback runs only on a change, after the new value is stored.
    if (value == slider.value) return;
    slider.value = value;
    world.Invoke(slider.onValueChanged, slider.gameObject());
}

}  // namespace lootline::engine
