// The runner's script parser: a text either parses or fails with a ScriptError naming its line,
// and every step it reads, printed in full and parsed again, is the same step.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runner/script.h"
#include "fuzz_support.h"

namespace {

using namespace lootline::engine;
using lootline::fuzz::Require;

// What Describe() leaves out: the expected or stored value, the timeout.
struct Rest {
    std::string operator()(const TypeStep& s) const { return " " + Quote(s.text); }
    std::string operator()(const UntilStep& s) const { return " " + FormatNumber(s.timeout); }
    std::string operator()(const SetPrefStep& s) const {
        if (const auto* whole = std::get_if<std::int32_t>(&s.value)) return " int " + std::to_string(*whole);
        if (const auto* number = std::get_if<float>(&s.value)) return " float " + FormatNumber(*number);
        return " string " + Quote(std::get<std::string>(s.value));
    }
    std::string operator()(const ExpectTextStep& s) const { return " " + Quote(s.text); }
    std::string operator()(const ExpectActiveStep& s) const { return s.active ? " true" : " false"; }
    std::string operator()(const ExpectInteractableStep& s) const {
        return s.interactable ? " true" : " false";
    }
    std::string operator()(const ExpectPrefStep& s) const {
        return s.value ? " " + Quote(*s.value) : " absent";
    }
    std::string operator()(const ExpectChildrenStep& s) const { return " " + std::to_string(s.count); }
    std::string operator()(const ExpectSpriteStep& s) const { return " " + Quote(s.sprite); }
    std::string operator()(const ExpectRectStep& s) const {
        return " " + FormatNumber(s.x) + " " + FormatNumber(s.y);
    }
    std::string operator()(const DragStep& s) const {
        return " " + FormatNumber(s.x) + " " + FormatNumber(s.y);
    }
    std::string operator()(const ExpectSliderStep& s) const { return " " + FormatNumber(s.value); }
    std::string operator()(const ExpectAdvertsStep& s) const { return " " + std::to_string(s.count); }
    std::string operator()(const ExpectOpenedStep& s) const { return " " + Quote(s.url); }
    // NOTE: the steps that Describe() prints whole are named one by one, so that a new kind of
    // step does not build here until it says what its description leaves out.
    std::string operator()(const TapStep&) const { return ""; }
    std::string operator()(const FramesStep&) const { return ""; }
    std::string operator()(const WaitStep&) const { return ""; }
    std::string operator()(const ScreenshotStep&) const { return ""; }
    std::string operator()(const AdvertStep&) const { return ""; }
};

std::string PrintInFull(const Step& step) { return Describe(step) + std::visit(Rest{}, step); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Script script;
    try {
        script = ParseScript(text, "fuzz.txt");
    } catch (const ScriptError& e) {
        Require(std::string_view(e.what()).starts_with("fuzz.txt"), "a script error names the file",
                e.what());
        return 0;
    }
    for (const ScriptLine& line : script.lines) {
        const std::string printed = PrintInFull(line.step);
        Script again;
        try {
            again = ParseScript(printed, "printed.txt");
        } catch (const ScriptError& e) {
            Require(false, "a printed step parses", printed + "\n" + e.what());
        }
        Require(again.lines.size() == 1 && again.lines[0].step == line.step,
                "a step printed and parsed again is the same step", printed);
    }
    return 0;
}
