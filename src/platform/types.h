#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lootline {

// Plain values shared by every layer. UI positions and sizes are in UI units of the
// reference canvas; world positions are in world units (see Scene settings).
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2, Vec2) = default;
};

// `v` turned by `degrees` about the screen normal, counter-clockwise positive.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

// Strings kept once each for as long as the set lives, for names that many objects share: a
// kept string never moves, so holders keep a pointer to it.
class InternedStrings {
public:
    const std::string& Intern(std::string_view text) {
        auto it = kept_.find(text);
        if (it == kept_.end()) it = kept_.emplace(text).first;
        return *it;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> kept_;
};

// The number of `value` in `values`, added at the end when it is new: for the few distinct
// values (tags, tints) that thousands of objects hold by number.
template <class T>
std::uint32_t NumberIn(std::vector<T>& values, const T& value) {
    const auto it = std::find(values.begin(), values.end(), value);
    if (it != values.end()) return static_cast<std::uint32_t>(it - values.begin());
    values.push_back(value);
    return static_cast<std::uint32_t>(values.size() - 1);
}

// A colour kept once for the whole program, for fields that thousands of objects hold at one
// of a few values (the tints of the item buttons): four bytes where a colour takes sixteen. It
// reads as the colour it holds.
class SharedColor {
public:
    SharedColor() : SharedColor(Color{}) {}
    SharedColor(const Color& color) : index_(Intern(color)) {}

    operator Color() const { return Colors()[index_]; }
    friend bool operator==(const SharedColor& a, const SharedColor& b) { return a.index_ == b.index_; }

private:
    // Never destroyed, like the names of SharedName.
    static std::vector<Color>& Colors() {
        static auto& colors = *new std::vector<Color>;
        return colors;
    }
    static std::uint32_t Intern(const Color& color) { return NumberIn(Colors(), color); }

    std::uint32_t index_;
};

struct Rect {
    float x = 0;  // left edge
    float y = 0;  // bottom edge
    float width = 0;
    float height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A designer's name (of an asset, a component type, an operation), kept once for the whole
// program: the thousands of item buttons that show one picture, or call one operation, hold a
// pointer each to the name. It reads as the string it holds.
class SharedName {
public:
    SharedName() : name_(&Empty()) {}
    SharedName(std::string_view name) : name_(&Intern(name)) {}
    SharedName(const char* name) : SharedName(std::string_view(name)) {}
    SharedName(const std::string& name) : SharedName(std::string_view(name)) {}

    operator const std::string&() const { return *name_; }
    const std::string& str() const { return *name_; }
    bool empty() const { return name_->empty(); }
    bool starts_with(std::string_view prefix) const { return name_->starts_with(prefix); }

    // Only another name compares by pointer; a string compares by its characters.
    template <class T>
        requires std::same_as<T, SharedName>
    friend bool operator==(const SharedName& a, const T& b) {
        return a.name_ == b.name_;
    }
    friend bool operator==(const SharedName& a, std::string_view b) { return *a.name_ == b; }
    friend std::string operator+(const SharedName& a, std::string_view b) {
        return *a.name_ + std::string(b);
    }
    friend std::string operator+(std::string_view a, const SharedName& b) {
        return std::string(a) + *b.name_;
    }
    friend std::ostream& operator<<(std::ostream& out, const SharedName& name) { return out << *name.name_; }

private:
    static const std::string& Empty() {
        static const std::string& empty = *new std::string;
        return empty;
    }
    // Never destroyed, like the names it hands out: an object freed while the program exits
    // may still hold one.
    static const std::string& Intern(std::string_view name) {
        if (name.empty()) return Empty();
        static auto& names = *new InternedStrings;
        return names.Intern(name);
    }

    const std::string* name_;
};

// Assets are named by the designer; the backend that draws or plays them resolves the name
// (assets/sprites/NAME.png, assets/sounds/NAME.wav or .ogg). An empty name is no asset.
struct Sprite {
    SharedName name;

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct AudioClip {
    SharedName name;

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace lootline
