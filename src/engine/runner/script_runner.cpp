#include "engine/runner/script_runner.h"

#include "engine/runner/player_reach.h"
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

// What a preference key holds, as far as the store lets us tell: it has no type query, and a
// read of another type gives 0, 0.0 or "". A key holding one of those is Blank, whatever its type.
struct StoredPref {
    enum class Kind { Absent, String, Int, Float, Blank };
    Kind kind = Kind::Absent;
    std::string text;  // for String
    std::int32_t whole = 0;
    float number = 0;

    static StoredPref Read(PreferenceStore& prefs, const std::string& key) {
        StoredPref p;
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

    bool Matches(const std::string& value) const {
        std::int32_t asWhole = 0;
        double asNumber = 0;
        switch (kind) {
            case Kind::Absent:
                return false;
            case Kind::String:
                return value == text;
            case Kind::Int:
                return ReadNumber(value, asWhole) && asWhole == whole;
            case Kind::Float:
                return ReadNumber(value, asNumber) && static_cast<float>(asNumber) == number;
            case Kind::Blank:
                return value.empty() || (ReadNumber(value, asNumber) && asNumber == 0);
        }
        return false;
    }

    std::string Describe() const {
        switch (kind) {
            case Kind::Absent:
                return "absent";
            case Kind::String:
                return Quote(text);
            case Kind::Int:
                return std::to_string(whole);
            case Kind::Float:
                return FormatNumber(number);
            case Kind::Blank:
                return "0 or \"\"";
        }
        return {};
    }
};

// Numbers read better bare, texts quoted.
std::string ShowExpected(const std::string& value) {
    double number = 0;
    return ReadNumber(value, number) ? value : Quote(value);
}

std::string ShowActive(bool active) { return active ? "active" : "inactive"; }

class Runner {
public:
    Runner(World& world, ScriptHost& host) : world_(world), host_(host) {}

    void Frame() {
        host_.Frame(world_);
        ++frames_;
    }
    int frames() const { return frames_; }

    void operator()(const TapStep& s) { host_.Tap(world_, s.path); }

    void operator()(const TypeStep& s) {
        InputField& field = ReachInputField(world_, s.path);
        // A player's keys stop at the limit, so the rest of the text is never typed.
        const auto limit = static_cast<std::size_t>(field.characterLimit);
        field.text = limit > 0 ? std::string(FirstCharacters(s.text, limit)) : s.text;
    }

    void operator()(const FramesStep& s) {
        if (!s.frameLength) return Frames(s.count);
        auto* clock = dynamic_cast<FixedClock*>(world_.services().clock.get());
        if (!clock)
            throw ScriptFailure("this backend's clock sets its own frame lengths; leave out the length");
        struct Restore {
            FixedClock& clock;
            float length;
            ~Restore() { clock.SetFrameLength(length); }
        } restore{*clock, clock->DeltaTime()};
        clock->SetFrameLength(*s.frameLength);
        Frames(s.count);
    }

    void operator()(const WaitStep& s) {
        const double end = world_.timeSinceStart() + s.seconds;
        while (world_.timeSinceStart() < end - kTimeSlack) Frame();
    }

    void operator()(const UntilStep& s) {
        const double end = world_.timeSinceStart() + s.timeout;
        for (;;) {
            const Node* node = world_.Find(s.path);
            // A missing object counts as inactive: lists clone their items in, and panels destroy themselves.
            if ((node && node->activeInHierarchy()) == s.active) return;
            if (world_.timeSinceStart() >= end - kTimeSlack)
                throw ScriptFailure("still " +
                                    (node ? ShowActive(!s.active) : std::string("no such object")) +
                                    " after " + FormatNumber(s.timeout) + " s of game time");
            Frame();
        }
    }

    void operator()(const ExpectTextStep& s) {
        Node& node = FindObject(world_, s.path);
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
        const std::string why = s.active ? " (" + SwitchedOff(node) + ")" : "";
        throw Mismatch("expected " + ShowActive(s.active) + ", found " + ShowActive(!s.active) + why);
    }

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

    void operator()(const ScreenshotStep& s) { host_.Screenshot(world_, s.name); }

    void operator()(const AdvertStep& s) { AnswerAdvert(world_, s); }
    void operator()(const ExpectAdvertsStep& s) { CheckAdverts(world_, s); }
    void operator()(const ExpectOpenedStep& s) { CheckOpened(world_, s); }

private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    World& world_;
    ScriptHost& host_;
    int frames_ = 0;
};

}  // namespace

ScriptOutcome RunScript(World& world, ScriptHost& host, const Script& script) {
    Runner runner(world, host);
    ScriptOutcome outcome;
    auto fail = [&](ScriptOutcome::Result result, const ScriptLine& line, const char* why) {
        outcome.result = result;
        outcome.message =
            script.file + ":" + std::to_string(line.line) + ": " + Describe(line.step) + ": " + why;
    };
    if (world.timeSinceStart() == 0) runner.Frame();
    for (const ScriptLine& line : script.lines) {
        try {
            std::visit(runner, line.step);
        } catch (const Mismatch& e) {
            fail(ScriptOutcome::Result::ExpectationFailed, line, e.what());
        } catch (const ServiceMismatch& e) {
            fail(ScriptOutcome::Result::ExpectationFailed, line, e.what());
        } catch (const std::exception& e) {
            // A ScriptFailure from a step or the host, or a fault of the game's own.
            fail(ScriptOutcome::Result::StepFailed, line, e.what());
        }
        if (!outcome.passed()) break;
        ++outcome.stepsPassed;
    }
    outcome.frames = runner.frames();
    return outcome;
}

}  // namespace lootline::engine
