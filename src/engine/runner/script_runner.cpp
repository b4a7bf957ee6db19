/*
 * Plays a parsed script against a world and reports how far it got. RunScript hands each step to a
 * Runner through std::visit, which picks the overload for the step's type; that overload works on
 * the world directly or through the host. A step succeeds by returning and fails by throwing, and
 * the type of the exception decides between a failed expectation and a failed step. The frames the
 * runner runs go through Runner::Frame, so one count covers the whole script.
 */
#include "engine/runner/script_runner.h"

#include <cmath>
#include <cstdlib>

#include "engine/runner/player_reach.h"
#include "engine/runner/script_path.h"
#include "engine/runner/service_steps.h"
#include "engine/services/fixed_clock.h"
#include "engine/ui/utf8.h"
#include "engine/world.h"
#include "platform/preferences.h"
#include "platform/widgets.h"

namespace lootline::engine {
namespace {

// A value that differs from the one the script expects; the message says both.
struct Mismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Frame lengths are floats that add up with rounding, so a frame ending within this much of
// a mark counts as reaching it; otherwise "wait 1.4" at 0.7 s frames would take a third one.
constexpr double kTimeSlack = 1e-6;

// Layout works in floats, so a rectangle matches within this many UI units.
constexpr float kRectSlack = 0.001f;

// Every wait is bounded by frames as well as by game time: a clock that gives no time (or
// almost none) each frame must not hold the run for ever. No frame the script can ask for is
// shorter than FramesStep::kShortest.
int FrameBound(double seconds) { return static_cast<int>(std::ceil(seconds / FramesStep::kShortest)) + 1; }

// What a preference key holds, as far as the store lets us tell: it has no type query, and a
// read of another type gives 0, 0.0 or "". A key holding one of those is Blank, whatever its type.
struct StoredPref {
    enum class Kind { Absent, String, Int, Float, Blank };
    Kind kind = Kind::Absent;
    std::string text;  // for String
    // Read fills text, whole and number together whenever the key exists, so look at kind first to
    // know which of them counts.
    std::int32_t whole = 0;
    float number = 0;

    // Reads the key as all three types and lets the first result that is neither empty nor zero
    // name the kind. A key set to the integer 900 gives "" as a text and 900 as a whole number, so
    // it comes out as Int.
    static StoredPref Read(PreferenceStore& prefs, const std::string& key) {
        StoredPref p;
        // Absence has to be settled here, since the reads below return plain values and cannot
        // report it.
        if (!prefs.HasKey(key)) return p;
        p.text = prefs.GetString(key);
        p.whole = prefs.GetInt(key);
        p.number = prefs.GetFloat(key);
        p.kind = !p.text.empty() ? Kind::String
                 : p.whole != 0  ? Kind::Int
                 : p.number != 0 ? Kind::Float
                                 : Kind::Blank;
        return p;
    }

    // No expected value means that the key must not exist. Otherwise the script's text is read as
    // the kind found: a stored integer 900 matches "900", and a text that ReadNumber refuses
    // matches no number.
    bool Matches(const std::optional<std::string>& expected) const {
        if (!expected) return kind == Kind::Absent;
        const std::string& value = *expected;
        std::int32_t asWhole = 0;
        double asNumber = 0;
        switch (kind) {
            case Kind::Absent: return false;
            case Kind::String: return value == text;
            case Kind::Int: return ReadNumber(value, asWhole) && asWhole == whole;
            // The script's number is narrowed to float first because the store gives a float: 0.1
            // as a double differs from 0.1f, so without the cast the two would not match.
            case Kind::Float: return ReadNumber(value, asNumber) && static_cast<float>(asNumber) == number;
            case Kind::Blank: return value.empty() || (ReadNumber(value, asNumber) && asNumber == 0);
        }
        return false;
    }

    std::string Describe() const {
        switch (kind) {
            case Kind::Absent: return "absent";
            case Kind::String: return Quote(text);
            case Kind::Int: return std::to_string(whole);
            case Kind::Float: return FormatNumber(number);
            case Kind::Blank: return "0 or \"\"";
        }
        return {};
    }
};

// Numbers read better bare, texts quoted.
std::string ShowExpected(const std::optional<std::string>& value) {
    // Serves to learn whether the text is a number; the text itself is shown as the script wrote
    // it.
    double number = 0;
    if (!value) return "absent";
    return ReadNumber(*value, number) ? *value : Quote(*value);
}

std::string ShowPair(float x, float y) { return FormatNumber(x) + " " + FormatNumber(y); }

std::string ShowActive(bool active) { return active ? "active" : "inactive"; }

// Has one call operator per step type, so a type added to the step variant needs an overload here
// before std::visit compiles. A single Runner serves the whole script, which lets frames_ add up
// over the steps. World and host are held by reference and must outlive it.
class Runner {
public:
    Runner(World& world, ScriptHost& host) : world_(world), host_(host) {}

    // Counts the frame after the host has run it, so a frame that throws is left out of the total.
    void Frame() {
        host_.Frame(world_);
        ++frames_;
    }
    int frames() const { return frames_; }

    void operator()(const TapStep& s) { host_.Tap(world_, s.path); }
    void operator()(const DragStep& s) { host_.Drag(world_, s.path, {s.x, s.y}); }

    // The text replaces what the field held instead of being added to it. A characterLimit of 0
    // means no limit; with a limit of 5, "abcdefg" leaves "abcde".
    void operator()(const TypeStep& s) {
        InputField& field = ReachInputField(world_, s.path);
        // A player's keys stop at the limit, so the rest of the text is never typed.
        const auto limit = static_cast<std::size_t>(field.characterLimit);
        field.text = limit > 0 ? std::string(FirstCharacters(s.text, limit)) : s.text;
    }

    void operator()(const FramesStep& s) {
        if (!s.frameLength) return Frames(s.count);
        // The length can be set on a FixedClock; with another clock the cast gives null and the
        // step fails before it runs a frame.
        auto* clock = dynamic_cast<FixedClock*>(world_.services().clock.get());
        if (!clock)
            throw ScriptFailure("this backend's clock sets its own frame lengths; leave out the length");
        // Puts the old frame length back when the scope ends, also when a frame throws, so that
        // later steps are not run at this step's length. It must be built before SetFrameLength is
        // called, since it takes the old length from DeltaTime.
        struct Restore {
            FixedClock& clock;
            float length;
            ~Restore() { clock.SetFrameLength(length); }
        } restore{*clock, clock->DeltaTime()};
        clock->SetFrameLength(*s.frameLength);
        Frames(s.count);
    }

    // Ends with the first frame at or past the mark and does not shorten the last one: a wait of 1
    // s at 0.3 s frames takes four frames and ends near 1.2 s. Time is tested before each frame,
    // so a wait of 0 runs none.
    void operator()(const WaitStep& s) {
        const double start = world_.timeSinceStart();
        const double end = start + s.seconds;
        for (int frames = 0; world_.timeSinceStart() < end - kTimeSlack; ++frames) {
            if (frames == FrameBound(s.seconds))
                throw ScriptFailure("only " + FormatNumber(world_.timeSinceStart() - start) +
                                    " s of game time passed in " + std::to_string(frames) + " frames");
            Frame();
        }
    }

    // Tests the state before either limit, so an object that changes on the very last frame still
    // passes, and a timeout of 0 amounts to one look without a frame.
    void operator()(const UntilStep& s) {
        const double start = world_.timeSinceStart();
        const double end = start + s.timeout;
        for (int frames = 0;; ++frames) {
            // Looked up afresh on each turn, because a frame may create or destroy the object and
            // a pointer kept from before could dangle.
            const Node* node = LookUpPath(world_, s.path).node;
            // A missing object counts as inactive: lists clone their items in, and panels destroy themselves.
            if ((node && node->activeInHierarchy()) == s.active) return;
            // Past the return above, a node that exists has the state opposite to s.active, and a
            // missing one means that active was wanted.
            const std::string still =
                "still " + (node ? ShowActive(!s.active) : std::string("no such object"));
            if (world_.timeSinceStart() >= end - kTimeSlack)
                throw ScriptFailure(still + " after " + FormatNumber(s.timeout) + " s of game time");
            if (frames == FrameBound(s.timeout))
                throw ScriptFailure(still + " after " + std::to_string(frames) + " frames, in which only " +
                                    FormatNumber(world_.timeSinceStart() - start) + " s of game time passed");
            Frame();
        }
    }

    // std::get_if gives null for a type the value does not hold, so at most one setter runs and
    // the preference is stored with the type the script gave it.
    void operator()(const SetPrefStep& s) {
        PreferenceStore& prefs = world_.platform().prefs;
        if (const auto* whole = std::get_if<std::int32_t>(&s.value)) prefs.SetInt(s.key, *whole);
        if (const auto* number = std::get_if<float>(&s.value)) prefs.SetFloat(s.key, *number);
        if (const auto* text = std::get_if<std::string>(&s.value)) prefs.SetString(s.key, *text);
    }

    void operator()(const ExpectTextStep& s) {
        Node& node = FindObject(world_, s.path);
        // An object with both components is judged by its Text. Having neither is a failed step
        // and not a mismatch, as there is no text to compare.
        const std::string* text = nullptr;
        if (const auto* label = node.GetComponent<Text>())
            text = &label->text;
        else if (const auto* field = node.GetComponent<InputField>())
            text = &field->text;
        else
            throw ScriptFailure("carries no Text or InputField");
        if (*text != s.text) throw Mismatch("expected " + Quote(s.text) + ", found " + Quote(*text));
    }

    void operator()(const ExpectActiveStep& s) {
        const Node& node = FindObject(world_, s.path);
        if (node.activeInHierarchy() == s.active) return;
        // SwitchedOff is called just for an object that was expected active and is not, the case
        // in which there is a cause to name.
        const std::string why = s.active ? " (" + SwitchedOff(node) + ")" : "";
        throw Mismatch("expected " + ShowActive(s.active) + ", found " + ShowActive(!s.active) + why);
    }

    // Looks at the button's own flag alone, so a button on an inactive object can pass.
    void operator()(const ExpectInteractableStep& s) {
        const Button& button = ComponentOf<Button>(FindObject(world_, s.path), "Button");
        if (button.interactable != s.interactable)
            throw Mismatch(std::string("expected interactable ") + (s.interactable ? "true" : "false") +
                           ", found " + (button.interactable ? "true" : "false"));
    }

    void operator()(const ExpectPrefStep& s) {
        const StoredPref stored = StoredPref::Read(world_.platform().prefs, s.key);
        if (!stored.Matches(s.value))
            throw Mismatch("expected " + ShowExpected(s.value) + ", found " + stored.Describe());
    }

    void operator()(const ExpectChildrenStep& s) {
        const std::size_t found = FindObject(world_, s.path).childCount();
        if (found != static_cast<std::size_t>(s.count))
            throw Mismatch("expected " + Children(static_cast<std::size_t>(s.count)) + ", found " +
                           std::to_string(found));
    }

    void operator()(const ExpectSpriteStep& s) {
        const Image& image = ComponentOf<Image>(FindObject(world_, s.path), "Image");
        if (image.sprite.name != s.sprite)
            throw Mismatch("expected " + Quote(s.sprite) + ", found " + Quote(image.sprite.name.str()));
    }

    // Each axis is compared by itself: with a slack of 0.001, 100.0005 passes for 100 and 100.01
    // does not. A NaN fails the test and is reported as a mismatch.
    void operator()(const ExpectRectStep& s) {
        const RectTransform& rect = FindObject(world_, s.path).rect();
        const Vec2 found = s.part == ExpectRectStep::Part::Size ? rect.sizeDelta : rect.anchoredPosition;
        if (std::abs(found.x - s.x) <= kRectSlack && std::abs(found.y - s.y) <= kRectSlack) return;
        const std::string part = s.part == ExpectRectStep::Part::Size ? "size " : "position ";
        throw Mismatch("expected " + part + ShowPair(s.x, s.y) + ", found " + ShowPair(found.x, found.y));
    }

    void operator()(const ExpectSliderStep& s) {
        const Slider& slider = ComponentOf<Slider>(FindObject(world_, s.path), "Slider");
        if (slider.value != s.value)
            throw Mismatch("expected " + FormatNumber(s.value) + ", found " + FormatNumber(slider.value));
    }

    void operator()(const ScreenshotStep& s) { host_.Screenshot(world_, s.name); }

    // A wrong value in these checks arrives as ServiceMismatch and not as Mismatch, which is why
    // RunScript catches both.
    void operator()(const AdvertStep& s) { AnswerAdvert(world_, s); }
    void operator()(const ExpectAdvertsStep& s) { CheckAdverts(world_, s); }
    void operator()(const ExpectOpenedStep& s) { CheckOpened(world_, s); }

private:
    static std::string Children(std::size_t count) {
        return std::to_string(count) + (count == 1 ? " child" : " children");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    World& world_;
    ScriptHost& host_;
    int frames_ = 0;
};

}  // namespace

// Gives the outcome of the first failing step, or of the whole script when none fails. What a step
// throws ends up in the outcome; an exception from Awaken or from the opening frame belongs to no
// line and reaches the caller.
ScriptOutcome RunScript(World& world, ScriptHost& host, const Script& script) {
    Runner runner(world, host);
    ScriptOutcome outcome;
    const auto run = [&](const ScriptLine& line) {
        const auto fail = [&](ScriptOutcome::Result result, const char* why) {
            outcome.result = result;
            outcome.message =
                script.file + ":" + std::to_string(line.line) + ": " + Describe(line.step) + ": " + why;
        };
        // Both mismatch types derive from std::runtime_error, so their handlers must stand before
        // the one for std::exception, or a wrong value would be reported as StepFailed.
        try {
            std::visit(runner, line.step);
        } catch (const Mismatch& e) {
            fail(ScriptOutcome::Result::ExpectationFailed, e.what());
        } catch (const ServiceMismatch& e) {
            fail(ScriptOutcome::Result::ExpectationFailed, e.what());
        } catch (const std::exception& e) {
            // A ScriptFailure from a step or the host, or a fault of the game's own.
            fail(ScriptOutcome::Result::StepFailed, e.what());
        }
        if (outcome.passed()) ++outcome.stepsPassed;
        return outcome.passed();
    };
    // Both loops advance this one iterator, so preferences set before the world awakes are not set
    // again afterwards.
    auto line = script.lines.begin();
    if (!world.awake()) {
        for (; line != script.lines.end() && std::holds_alternative<SetPrefStep>(line->step); ++line) {
            if (!run(*line)) return outcome;
        }
        world.Awaken();
    }
    // This frame is counted too, so a script without steps on a fresh world sums up as "0 steps
    // passed in 1 frame".
    if (world.timeSinceStart() == 0) runner.Frame();
    for (; line != script.lines.end() && run(*line); ++line) {}
    outcome.frames = runner.frames();
    return outcome;
}

std::string ScriptOutcome::PassedSummary() const {
    return std::to_string(stepsPassed) + (stepsPassed == 1 ? " step" : " steps") + " passed in " +
           std::to_string(frames) + (frames == 1 ? " frame" : " frames");
}

}  // namespace lootline::engine
