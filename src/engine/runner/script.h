#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace lootline::engine {

// A script that cannot be run as written. The message names the file and the line:
// "demo.txt:7: frames: 'ten' is not a whole number of frames".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The steps of a script, one per non-blank, non-comment line. Object paths are written as in
// scene files ("Canvas/Center/Open"); times are seconds of game time.
struct TapStep {
    std::string path;
    bool operator==(const TapStep&) const = default;
};
struct TypeStep {
    std::string path;
    std::string text;
    bool operator==(const TypeStep&) const = default;
};
struct FramesStep {
    int count = 0;
    std::optional<float> frameLength;  // none: the clock's own
    bool operator==(const FramesStep&) const = default;
};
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
    std::string value;
    bool operator==(const ExpectPrefStep&) const = default;
};
struct ScreenshotStep {
    std::string name;
    bool operator==(const ScreenshotStep&) const = default;
};

using Step = std::variant<TapStep, TypeStep, FramesStep, WaitStep, UntilStep, ExpectTextStep,
                          ExpectActiveStep, ExpectInteractableStep, ExpectPrefStep, ScreenshotStep>;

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

// Reads and parses a script file. Throws ScriptError, also when the file cannot be read.
Script LoadScript(const std::string& file);

// The step as a script would write it, up to its expected value: "tap Canvas/Open",
// "expect text Canvas/Balance", "frames 30 0.1". Messages about a step start with this.
std::string Describe(const Step& step);

// Reads the whole of `text` as a number in the script's form ("12", "0.25"); false when any
// of it is not.
bool ReadReal(std::string_view text, double& value);

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
    if constexpr (std::is_floating_point_v<Number>) {
        double real = 0;
        if (!ReadReal(text, real)) return false;
        value = static_cast<Number>(real);
        return true;
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size();
    }
}

// A number in the shortest form that reads back the same: 0.1f gives "0.1".
std::string FormatNumber(double value);
std::string FormatNumber(float value);

// `text` in the script's quoted form: "a \"b\"\n" for a "b" and a line break.
std::string Quote(std::string_view text);

}  // namespace lootline::engine
