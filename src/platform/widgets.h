#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene.h"

namespace lootline {

// The UI widgets are components holding what the renderer draws; the game sets their fields.

enum class TextAlign : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label; sizes are in UI units of the reference canvas.
class Text : public Component {
public:
    static constexpr std::string_view kTypeName = "Text";
    template <class D>
    static void Describe(D& d) {
        d.Field("text", &Text::text)
            .Field("color", &Text::color)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("bestFit", &Text::bestFit)
            .Field("minFontSize", &Text::minFontSize)
            .Field("bold", &Text::bold)
            .Field("raycastTarget", &Text::raycastTarget)
            .Field("background", &Text::background)
            .Field("backgroundColor", &Text::backgroundColor)
            .Field("backgroundPadding", &Text::backgroundPadding)
            .Field("boxAnchor", &Text::boxAnchor)
            .Field("boxSize", &Text::boxSize)
            .Field("boxOffset", &Text::boxOffset);
    }

    // The flags first, where they fill out the bytes the component base leaves, so that the
    // label of an item button, with its strip and its box, takes 128 bytes.
    bool wrap = true;
    // Shrinks the size, from fontSize down to minFontSize, until the text fits its rectangle.
    bool bestFit = false;
    bool bold = false;
    std::string text;
    Color color{0, 0, 0, 1};
    int fontSize = 40;
    int minFontSize = 10;
    TextAlign alignment = TextAlign::MiddleCenter;
    // Whether the label takes taps (for the button it belongs to) and so covers what lies behind.
    bool raycastTarget = true;
    // A strip under the label, drawn as an image is (a plain rectangle without a sprite), that
    // reaches backgroundPadding UI units past the label's box on each side; none while its
    // colour is clear. One object instead of a picture and a label on each of thousands of
    // item buttons.
    SharedColor backgroundColor{{0, 0, 0, 0}};
    Sprite background;
    Vec2 backgroundPadding{};
    // The label's box inside its object's rectangle: with a boxSize, a box of that many UI units
    // whose boxAnchor point (0 to 1 across, 0 to 1 up) lies on the same point of the object's
    // rectangle; with none, the whole rectangle. A caption so shares the object of the picture it
    // captions, which takes taps for both: an item button is one object, not two.
    Vec2 boxAnchor{0.5f, 0.5f};
    Vec2 boxSize{};
    // Moves that box by so many UI units: a price set under its picture rather than over it.
    Vec2 boxOffset{};
};

// A sprite, tinted by `color`; with no sprite, a plain rectangle of that colour.
class Image : public Component {
public:
    static constexpr std::string_view kTypeName = "Image";
    template <class D>
    static void Describe(D& d) {
        d.Field("sprite", &Image::sprite)
            .Field("color", &Image::color)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("raycastTarget", &Image::raycastTarget);
    }

    Sprite sprite;
    Color color{};
    bool preserveAspect = false;
    bool raycastTarget = true;
};

// What a button press passes to its bound operation. A text argument is a designer's name,
// kept once.
using BindingArgument = std::variant<std::monostate, std::int32_t, float, bool, SharedName, ObjectRef>;

// A press calls `operation` of the first component named `component` on `target`. A binding to
// the object that carries it (the button's own, or its own as the argument) says so instead of
// holding a reference, so that it reads the same on every copy of a prefab.
struct ButtonBinding {
    ObjectRef target;
    SharedName component;
    SharedName operation;
    BindingArgument argument;
    bool targetsOwner = false;  // `target` is unset: the carrying object is the target
    bool passesOwner = false;   // `argument` is an unset reference: the carrying object is passed
};

// The bindings of a button or a slider, in the order they are called. It is a value, but copies
// share one array until one of them is changed: the thousands of item buttons cloned from one
// prefab, whose bindings point at the button itself or outside it, keep one list between them.
class BindingList {
public:
    BindingList() = default;
    explicit BindingList(std::vector<ButtonBinding> bindings)
        : bindings_(bindings.empty()
                        ? nullptr
                        : std::make_shared<const std::vector<ButtonBinding>>(std::move(bindings))) {}

    std::size_t size() const { return bindings_ ? bindings_->size() : 0; }
    bool empty() const { return size() == 0; }
    const ButtonBinding* begin() const { return bindings_ ? bindings_->data() : nullptr; }
    const ButtonBinding* end() const { return begin() + size(); }
    const ButtonBinding& operator[](std::size_t index) const { return (*bindings_)[index]; }

    // Copies the array first, so that the other holders of it keep theirs as it was.
    void push_back(ButtonBinding binding) {
        std::vector<ButtonBinding> grown(begin(), end());
        grown.push_back(std::move(binding));
        *this = BindingList(std::move(grown));
    }
    // Whether the two share one array: a copy that no one has changed.
    bool SharesWith(const BindingList& other) const { return bindings_ == other.bindings_; }

private:
    std::shared_ptr<const std::vector<ButtonBinding>> bindings_;
};

// Tapped when a press starts and ends inside it. The tints multiply the colour of the image on
// the button's own object.
class Button : public Component {
public:
    static constexpr std::string_view kTypeName = "Button";
    template <class D>
    static void Describe(D& d) {
        d.Field("interactable", &Button::interactable)
            .Field("onClick", &Button::onClick)
            .Field("normalColor", &Button::normalColor)
            .Field("highlightedColor", &Button::highlightedColor)
            .Field("pressedColor", &Button::pressedColor)
            .Field("disabledColor", &Button::disabledColor);
    }

    bool interactable = true;
    BindingList onClick;
    SharedColor normalColor{{1, 1, 1, 1}};
    SharedColor highlightedColor{{0.96f, 0.96f, 0.96f, 1}};
    SharedColor pressedColor{{0.78f, 0.78f, 0.78f, 1}};
    SharedColor disabledColor{{0.78f, 0.78f, 0.78f, 0.5f}};
};

// A horizontal bar. The layout stretches `fillRect` from the left edge to the value and puts
// `handleRect` at it; a drag along the bar sets the value and calls `onValueChanged` at each
// change, and `onRelease` once when the player lets go.
class Slider : public Component {
public:
    static constexpr std::string_view kTypeName = "Slider";
    template <class D>
    static void Describe(D& d) {
        d.Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("value", &Slider::value)
            .Field("interactable", &Slider::interactable)
            .Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Field("onRelease", &Slider::onRelease);
    }

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool interactable = true;
    ObjectRef fillRect;
    ObjectRef handleRect;
    BindingList onValueChanged;
    BindingList onRelease;
};

// A one-line text entry, drawn inside its own rectangle; a tap focuses it for typing.
class InputField : public Component {
public:
    static constexpr std::string_view kTypeName = "InputField";
    template <class D>
    static void Describe(D& d) {
        d.Field("text", &InputField::text)
            .Field("placeholder", &InputField::placeholder)
            .Field("interactable", &InputField::interactable)
            .Field("fontSize", &InputField::fontSize)
            .Field("textColor", &InputField::textColor)
            .Field("placeholderColor", &InputField::placeholderColor)
            .Field("characterLimit", &InputField::characterLimit);
    }

    std::string text;
    std::string placeholder;
    bool interactable = true;
    int fontSize = 40;
    Color textColor{0, 0, 0, 1};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    // Counted in characters; 0 is no limit.
    int characterLimit = 0;
};

}  // namespace lootline
