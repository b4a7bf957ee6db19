#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene.h"

namespace lootline {

// The UI widgets are components holding what the renderer draws; the game sets their fields.

enum class TextAlign {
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
            .Field("backgroundPadding", &Text::backgroundPadding);
    }

    // The numbers before the flags, so that a label of an item button packs into 88 bytes.
    std::string text;
    Color color{0, 0, 0, 1};
    int fontSize = 40;
    TextAlign alignment = TextAlign::MiddleCenter;
    int minFontSize = 10;
    bool wrap = true;
    // Shrinks the size, from fontSize down to minFontSize, until the text fits its rectangle.
    bool bestFit = false;
    bool bold = false;
    // Whether the label takes taps (for the button it belongs to) and so covers what lies behind.
    bool raycastTarget = true;
    // A strip under the label, drawn as an image is (a plain rectangle without a sprite), that
    // reaches backgroundPadding UI units past the label's rectangle on each side; none while its
    // colour is clear. One object instead of a picture and a label on each of thousands of
    // item buttons.
    Sprite background;
    Color backgroundColor{0, 0, 0, 0};
    Vec2 backgroundPadding{};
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
using BindingArgument = std::variant<std::monostate, std::int32_t, float, bool, std::string, ObjectRef>;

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
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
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
