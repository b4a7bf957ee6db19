#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene.h"

namespace lootline {

// The UI widgets are components holding what the renderer draws; the game sets their fields.

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Component {
public:
    std::string text;
    Color color{0, 0, 0, 1};
    int fontSize = 40;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
};

class Image : public Component {
public:
    Sprite sprite;
    Color color{};
    bool preserveAspect = false;
};

// What a button press passes to its bound operation.
using BindingArgument = std::variant<std::monostate, std::int32_t, float, bool, std::string, ObjectRef>;

// A press calls `operation` of the first component named `component` on `target`.
struct ButtonBinding {
    ObjectRef target;
    std::string component;
    std::string operation;
    BindingArgument argument;
};

class Button : public Component {
public:
    bool interactable = true;
    std::vector<ButtonBinding> onClick;
};

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

class InputField : public Component {
public:
    std::string text;
    std::string placeholder;
};

}  // namespace lootline
