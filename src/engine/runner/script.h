#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ad_service.h"

namespace lootline::engine {

// A script that cannot be run as written. The message names the file and the line:
// "demo.txt:7: frames: 'ten' is not a whole number of frames".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The steps of a script, one per non-blank, non-comment line. Object paths are written as in
// scene files ("Canvas/Center/Open"), where a name may end in "#N" for the Nth of the
// children with that name ("Content/InvItem#3", counted from 1); times are seconds of game
// time.
struct TapStep {
    std::string path;
    bool operator==(const TapStep&) const = default;
};
struct DragStep {
    std::string path;
    float x = 0, y = 0;  // canvas units, y up
    bool operator==(const DragStep&) const = default;
};
struct TypeStep {
    std::string path;
    std::string text;
    bool operator==(const TypeStep&) const = default;
};
struct FramesStep {
    // The frame lengths a script may ask for: a frame of 0 s would run the game without time
    // passing, and one of minutes would jump over everything the game does in it.
    static constexpr float kShortest = 0.001f;
    static constexpr float kLongest = 1.0f;
    int count = 0;
    std::optional<float> frameLength;  // none: the clock's own
    bool operator==(const FramesStep&) const = default;
};
// The longest wait or timeout a script may ask for, in seconds of game time.
constexpr double kLongestWait = 3600;
struct WaitStep {
    double seconds = 0;
    bool operator==(const WaitStep&) const = default;
};
struct UntilStep {
    static constexpr double kDefaultTimeout = 30;
    std::string path;
    bool active = true;
    double timeout = kDefaultTimeout;
    bool operator==(const UntilStep&) const = default;
};
// Stores a preference as the game would; the steps before every other one are stored before
// the scene starts, as a player's earlier runs would have left them.
struct SetPrefStep {
    std::string key;
    std::variant<std::int32_t, float, std::string> value;  // the type the store keeps it as
    bool operator==(const SetPrefStep&) const = default;
};
struct ExpectTextStep {
    std::string path;
    std::string text;
    bool operator==(const ExpectTextStep&) const = default;
};
struct ExpectActiveStep {
    std::string path;
    bool active = true;
    bool operator==(const ExpectActiveStep&) const = default;
};
struct ExpectInteractableStep {
    std::string path;
    bool interactable = true;
    bool operator==(const ExpectInteractableStep&) const = default;
};
struct ExpectPrefStep {
    std::string key;
    std::optional<std::string> value;  // none: the key is absent
    bool operator==(const ExpectPrefStep&) const = default;
};
struct ExpectChildrenStep {
    std::string path;
    int count = 0;
    bool operator==(const ExpectChildrenStep&) const = default;
};
struct ExpectSpriteStep {
    std::string path;
    std::string sprite;  // empty: no sprite
    bool operator==(const ExpectSpriteStep&) const = default;
};
// The rectangle's `size` or `position` as a scene file writes them (RectTransform's sizeDelta
// and anchoredPosition).
struct ExpectRectStep {
    enum class Part { Size, Position };
    std::string path;
    Part part = Part::Size;
    float x = 0;
    float y = 0;
    bool operator==(const ExpectRectStep&) const = default;
};
struct ExpectSliderStep {
    std::string path;
    float value = 0;
    bool operator==(const ExpectSliderStep&) const = default;
};
struct ScreenshotStep {
    std::string name;
    bool operator==(const ScreenshotStep&) const = default;
};

// The steps that stand in for the services outside the game (service_steps.h).
struct AdvertStep {
    ShowResult result = ShowResult::Finished;
    bool operator==(const AdvertStep&) const = default;
};
struct ExpectAdvertsStep {
    std::string placement;
    int count = 0;
    bool operator==(const ExpectAdvertsStep&) const = default;
};
struct ExpectOpenedStep {
    std::string url;
    bool operator==(const ExpectOpenedStep&) const = default;
};

using Step = std::variant<TapStep, DragStep, TypeStep, FramesStep, WaitStep, UntilStep, SetPrefStep,
                          ExpectTextStep, ExpectActiveStep, ExpectInteractableStep, ExpectPrefStep,
                          ExpectChildrenStep, ExpectSpriteStep, ExpectRectStep, ExpectSliderStep,
                          ScreenshotStep, AdvertStep, ExpectAdvertsStep, ExpectOpenedStep>;

struct ScriptLine {
    int line = 0;  // 1-based, in the file
    Step step;
};

struct Script {
    std::string file;  // as given, for messages
    std::vector<ScriptLine> lines;
};

// Parses the text of a script; `file` only names it in messages. Throws ScriptError.
Script ParseScript(std::string_view text, const std::string& file);

// Reads and parses a script file. Throws ScriptError, also when the file cannot be read or
// is a folder.
Script LoadScript(const std::string& file);

// The step as a script would write it, up to its expected value: "tap Canvas/Open",
// "expect text Canvas/Balance", "frames 30 0.1". Messages about a step start with this.
std::string Describe(const Step& step);

// Reads the whole of `text` as a number in the script's form: a whole number ("12", "-3"), or
// for a real one digits with an optional point and exponent ("0.25", "-1", "2e-3"); no blanks,
// no "+", no "inf". False when any of it is not, or the value does not fit.
bool ReadNumber(std::string_view text, std::int32_t& value);
bool ReadNumber(std::string_view text, double& value);
bool ReadNumber(std::string_view text, float& value);

// A number in the shortest form that reads back the same: 0.1f gives "0.1".
std::string FormatNumber(double value);
std::string FormatNumber(float value);

// `text` in the script's quoted form: "a \"b\"\n" for a "b" and a line break.
std::string Quote(std::string_view text);

}  // namespace lootline::engine
