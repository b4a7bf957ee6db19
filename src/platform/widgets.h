#pragma once

#include <cstdint>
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
            .Field("boxSize", &Text::boxSize);
    }

    // The flags first, where they fill out the bytes the component base leaves, so that the
    // label of an item button, with its strip and its box, takes 120 bytes.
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

// What a button press passes to its bound operation.
// A text argument is a designer's name, kept once: a binding stays 56 bytes.
using BindingArgument = std::variant<std::monostate, std::int32_t, float, bool, SharedName, ObjectRef>;

// A press calls `operation` of the first component named `component` on `target`.
struct ButtonBinding {
    ObjectRef target;
    SharedName component;
    SharedName operation;
    BindingArgument argument;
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
    std::vector<ButtonBinding> onClick;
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
    std::vector<ButtonBinding> onValueChanged;
    std::vector<ButtonBinding> onRelease;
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
