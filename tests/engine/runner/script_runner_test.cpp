/*
 * Runs short text scripts against a headless game and checks the outcome: its result, its message,
 * the steps passed and the frames run. The fixtures register their components, load a scene from
 * JSON and offer Run, which parses the text under a made-up file name that then opens the failure
 * messages. The tests with tables run their rows one after another in the same world, so a row
 * must not disturb what a later one looks at. Tests that need another clock put it into the game's
 * services before Start.
 */
#include "engine/runner/script_runner.h"

#include <gtest/gtest.h>

#include "../../support/test_game.h"
#include "engine/headless/headless_host.h"
#include "engine/services/fixed_clock.h"
#include "platform/frame_time.h"
#include "platform/preferences.h"

namespace lootline::engine {
namespace {

// Shows how often it was asked to add: the bindable operation a tap should reach.
class Counter : public Component {
public:
    static constexpr std::string_view kTypeName = "Counter";
    template <class D>
    static void Describe(D& d) {
        d.Field("label", &Counter::label).Operation("Add", &Counter::Add);
    }

    ComponentRef<Text> label;
    int count = 0;
    // Counts first and then writes, so the label shows 1 after the first call. The count is kept
    // as a number as well, so a test can check it without the label.
    void Add() { label->text = std::to_string(++count); }
};

// Switches its target on once its delay of game time has passed.
class ShowAfter : public Component {
public:
    static constexpr std::string_view kTypeName = "ShowAfter";
    template <class D>
    static void Describe(D& d) {
        d.Field("delay", &ShowAfter::delay).Field("target", &ShowAfter::target);
    }

    float delay = 0;
    ObjectRef target;
    void Update() override {
        elapsed_ += platform().time.DeltaTime();
        // The frame's own time is already in the sum, so the target goes on in the frame that
        // reaches the delay, not in the one after. The condition stays true from then on, so a
        // target switched off later comes back at the next Update.
        if (elapsed_ >= delay) target->SetActive(true);
    }

private:
    float elapsed_ = 0;
};

// Compared for exact equality with the clock's DeltaTime, so it has to be this same float and not
// a rounded decimal.
constexpr float kFrame = 1.0f / 60.0f;

using Result = ScriptOutcome::Result;

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        // Both types are registered before Start, because the scene it loads contains them.
        game.registry.Add<Counter>();
        game.registry.Add<ShowAfter>();
        // The directory is joined to the path as adjacent string literals, so the build has to
        // define the macro as a quoted string.
        game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/runner/counter.json");
        game.Awaken();
        game.Frames(1);  // the first frame, so that the runner adds none
    }

    ScriptOutcome Run(const std::string& text) {
        return RunScript(*game.world, host, ParseScript(text, "test.txt"));
    }
    // Neither lookup is checked for null: the scene has to hold a root object Game that carries a
    // Counter.
    Counter& counter() { return *game.world->Find("Game")->GetComponent<Counter>(); }
    // The cast is unchecked, so this may be used only while the game runs on a FixedClock.
    FixedClock& clock() { return static_cast<FixedClock&>(*game.world->services().clock); }

    testing::TestGame game;
    HeadlessHost host;
};

TEST_F(ScriptRunnerTest, TapPressesTheButtonAndCallsItsOperation) {
    // The four lines are four steps, the screenshot included. None of them runs a frame, and the
    // fixture has already run the first one, so the frame count stays 0.
    const ScriptOutcome outcome =
        Run("tap Game/Add\ntap Game/Add\nexpect text Game/Count 2\nscreenshot counted\n");
    EXPECT_TRUE(outcome.passed()) << outcome.message;
    EXPECT_EQ(outcome.stepsPassed, 4);
    EXPECT_EQ(outcome.frames, 0);
    EXPECT_EQ(counter().count, 2);
}

TEST_F(ScriptRunnerTest, TapThatAPlayerCouldNotMakeFailsSayingWhy) {
    // Switching the component off is a different refusal from a button that is not interactable,
    // and the table expects a different message for each.
    game.world->Find("Game/Add")->GetComponent<Button>()->SetEnabled(false);
    // A missing object is explained by the last part of the path that does exist, and an inactive
    // one by the ancestor that is switched off. The messages for type repeat the path but not the
    // text that was to be typed.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Canvas/Shop/Buy",
         "test.txt:1: tap Canvas/Shop/Buy: not active in hierarchy (Canvas/Shop is switched off)"},
        {"tap Canvas/Locked", "test.txt:1: tap Canvas/Locked: the button is not interactable"},
        {"tap Game/Add", "test.txt:1: tap Game/Add: the Button component is switched off"},
        {"tap Canvas/Title", "test.txt:1: tap Canvas/Title: carries no Button"},
        {"tap Canvas/Shop/Sell",
         "test.txt:1: tap Canvas/Shop/Sell: no such object (Canvas/Shop has no child 'Sell')"},
        {"tap Menu/Go", "test.txt:1: tap Menu/Go: no such object (no root object named 'Menu')"},
        {"type Canvas/Shop/Buy Bob",
         "test.txt:1: type Canvas/Shop/Buy: not active in hierarchy (Canvas/Shop is switched off)"},
        {"type Canvas/Title Bob", "test.txt:1: type Canvas/Title: carries no InputField"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const ScriptOutcome outcome = Run(line);
        EXPECT_EQ(outcome.result, Result::StepFailed);
        EXPECT_EQ(outcome.message, message);
    }
    // Refused taps must not reach the operation, even the one on the counter's own button.
    EXPECT_EQ(counter().count, 0);
}

TEST_F(ScriptRunnerTest, TypeSetsTheInputFieldsTextUpToItsLimit) {
    InputField& field = *game.world->Find("Canvas/Name")->GetComponent<InputField>();
    // Unquoted text runs to the end of the line, its spaces included.
    EXPECT_TRUE(Run("type Canvas/Name Иван Петров\nexpect text Canvas/Name Иван Петров\n").passed());
    field.characterLimit = 3;
    // The new text replaces the old one. The limit counts characters and not bytes: these four
    // Cyrillic letters take eight bytes in UTF-8, and a limit of 3 keeps three whole letters.
    EXPECT_TRUE(Run("type Canvas/Name Иван").passed());
    EXPECT_EQ(field.text, "Ива");
    field.interactable = false;
    EXPECT_EQ(Run("type Canvas/Name Bob").message,
              "test.txt:1: type Canvas/Name: the input field is not interactable");
}

TEST_F(ScriptRunnerTest, StepsThatRunFramesAdvanceGameTimeExactly) {
    struct Case {
        const char* script;
        int frames;
        // The length that the step's frames are expected to have. For 0.7 it is also what the loop
        // sets on the clock, while 0.25 comes from the script line itself.
        float frameLength;
    };
    // At 60 frames a second, waiting 0.5 s takes 30 frames. An until whose condition already holds
    // runs none, and an object that does not exist counts as inactive there.
    const Case cases[] = {
        {"frames 30", 30, kFrame},
        {"frames 3 0.25", 3, 0.25f},
        {"wait 0.5", 30, kFrame},
        {"wait 1.4", 2, 0.7f},  // 0.7f + 0.7f falls just short of 1.4 and still reaches it
        {"until Canvas/Locked active", 0, kFrame},
        {"until Canvas/Ghost inactive", 0, kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        if (c.frameLength == 0.7f) clock().SetFrameLength(0.7f);
        const double before = game.world->timeSinceStart();
        const ScriptOutcome outcome = Run(c.script);
        EXPECT_TRUE(outcome.passed()) << outcome.message;
        EXPECT_EQ(outcome.frames, c.frames);
        // The float length is widened to double before it is multiplied, so its rounding is
        // carried along: the expected time is 30 times the stored float, not exactly 0.5.
        EXPECT_DOUBLE_EQ(game.world->timeSinceStart() - before,
                         c.frames * static_cast<double>(c.frameLength));
        // Puts the usual length back, so that the 0.7 row does not leak into the rows after it.
        clock().SetFrameLength(kFrame);
    }
}

TEST_F(ScriptRunnerTest, FramesWithALengthPutTheClockBack) {
    // The 0.1 holds for this step's two frames and must not outlast them.
    EXPECT_TRUE(Run("frames 2 0.1").passed());
    EXPECT_EQ(clock().DeltaTime(), kFrame);
}

TEST_F(ScriptRunnerTest, UntilRunsFramesUntilTheObjectChanges) {
    // ShowAfter switches the shop on in its 30th frame, and one has run already.
    const ScriptOutcome outcome = Run("until Canvas/Shop active\ntap Canvas/Shop/Buy\n");
    EXPECT_TRUE(outcome.passed()) << outcome.message;
    EXPECT_EQ(outcome.frames, 29);
}

TEST_F(ScriptRunnerTest, UntilGivesUpAfterItsTimeout) {
    // The number at the end of the line is the timeout in seconds of game time, and the message
    // quotes the step without it. An object that is off and one that does not exist get different
    // wording.
    const std::pair<const char*, const char*> cases[] = {
        {"until Canvas/Locked inactive 1",
         "test.txt:1: until Canvas/Locked inactive: still active after 1 s of game time"},
        {"until Canvas/Ghost active 1",
         "test.txt:1: until Canvas/Ghost active: still no such object after 1 s of game time"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const ScriptOutcome outcome = Run(line);
        EXPECT_EQ(outcome.result, Result::StepFailed);
        EXPECT_EQ(outcome.message, message);
        // One second at a sixtieth of a second for each frame.
        EXPECT_EQ(outcome.frames, 60);
    }
}

TEST_F(ScriptRunnerTest, EachExpectationReportsWhatItExpectedAndFound) {
    PreferenceStore& prefs = game.platform().prefs;
    prefs.SetInt("Balance", 1000);
    // A stored zero is a case of its own: a failed comparison reports it as 0 or "", while a key
    // that was never stored, such as Language, is reported as absent.
    prefs.SetInt("Level", 0);
    prefs.SetFloat("Volume", 0.5f);
    prefs.SetString("Name", "Ivan Petrov");
    struct Case {
        const char* line;
        Result result;
        const char* message;  // after "test.txt:1: "
    };
    // ExpectationFailed means that the value was read and differs; StepFailed means that there was
    // nothing to read, because the object or the component is missing. So a missing object fails
    // an expectation of inactive, though until accepts it. Texts are compared whole: Ivan does not
    // match Ivan Petrov.
    const Case cases[] = {
        {"expect text Canvas/Title Hello", Result::Passed, ""},
        {"expect text Canvas/Title Bye", Result::ExpectationFailed,
         R"(expect text Canvas/Title: expected "Bye", found "Hello")"},
        {R"(expect text "Canvas/My Panel/Label" two words)", Result::Passed, ""},
        {R"(expect text Canvas/Name "")", Result::Passed, ""},
        {"expect text Canvas/Go Go", Result::StepFailed,
         "expect text Canvas/Go: carries no Text or InputField"},
        {"expect active Canvas/Shop false", Result::Passed, ""},
        {"expect active Canvas/Shop/Buy true", Result::ExpectationFailed,
         "expect active Canvas/Shop/Buy: expected active, found inactive (Canvas/Shop is switched off)"},
        {"expect active Canvas/Title false", Result::ExpectationFailed,
         "expect active Canvas/Title: expected inactive, found active"},
        {"expect active Canvas/Ghost false", Result::StepFailed,
         "expect active Canvas/Ghost: no such object (Canvas has no child 'Ghost')"},
        {"expect interactable Canvas/Locked false", Result::Passed, ""},
        {"expect interactable Canvas/Go false", Result::ExpectationFailed,
         "expect interactable Canvas/Go: expected interactable false, found true"},
        {"expect interactable Canvas/Title true", Result::StepFailed,
         "expect interactable Canvas/Title: carries no Button"},
        {"expect pref Balance 1000", Result::Passed, ""},
        {"expect pref Balance 900", Result::ExpectationFailed,
         "expect pref Balance: expected 900, found 1000"},
        {"expect pref Balance 0", Result::ExpectationFailed, "expect pref Balance: expected 0, found 1000"},
        {"expect pref Volume 0.5", Result::Passed, ""},
        {"expect pref Volume 1", Result::ExpectationFailed, "expect pref Volume: expected 1, found 0.5"},
        {"expect pref Name Ivan Petrov", Result::Passed, ""},
        {"expect pref Name Ivan", Result::ExpectationFailed,
         R"(expect pref Name: expected "Ivan", found "Ivan Petrov")"},
        {"expect pref Level 0", Result::Passed, ""},
        {"expect pref Level 1", Result::ExpectationFailed, R"(expect pref Level: expected 1, found 0 or "")"},
        {"expect pref Language RU", Result::ExpectationFailed,
         R"(expect pref Language: expected "RU", found absent)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptOutcome outcome = Run(c.line);
        EXPECT_EQ(outcome.result, c.result);
        // An empty message in the table stands for an outcome without any message, so the file and
        // line prefix is left off as well.
        EXPECT_EQ(outcome.message, *c.message ? std::string("test.txt:1: ") + c.message : "");
    }
}

TEST_F(ScriptRunnerTest, StopsAtTheFirstFailureNamingItsLine) {
    const ScriptOutcome outcome =
        Run("tap Game/Add\n\n# the title has not changed\nexpect text Canvas/Title Bye\ntap Game/Add\n");
    EXPECT_EQ(outcome.result, Result::ExpectationFailed);
    EXPECT_EQ(outcome.message, R"(test.txt:4: expect text Canvas/Title: expected "Bye", found "Hello")");
    EXPECT_EQ(outcome.stepsPassed, 1);
    EXPECT_EQ(counter().count, 1);
}

TEST(ScriptRunner, RunsTheFirstFrameBeforeTheFirstStep) {
    testing::TestGame game;
    game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/runner/panel.json");
    game.Awaken();
    HeadlessHost host;
    // Even an empty script runs one frame here, because the test has awakened the world without
    // running any.
    const ScriptOutcome outcome = RunScript(*game.world, host, ParseScript("", "empty.txt"));
    EXPECT_TRUE(outcome.passed());
    EXPECT_EQ(outcome.frames, 1);
}

// A clock that decides its own frame lengths, as a window's would.
class WallClock : public Clock {
public:
    void Tick() override {}
    float DeltaTime() const override { return kFrame; }
};

TEST(ScriptRunner, FramesWithALengthNeedAFixedClock) {
    testing::TestGame game;
    game.services.clock = std::make_unique<WallClock>();
    game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/runner/panel.json");
    game.Awaken();
    HeadlessHost host;
    const ScriptOutcome outcome =
        RunScript(*game.world, host, ParseScript("frames 2\nframes 2 0.5", "x.txt"));
    EXPECT_EQ(outcome.result, Result::StepFailed);
    EXPECT_EQ(outcome.message,
              "x.txt:2: frames 2 0.5: this backend's clock sets its own frame lengths; leave out the length");
    EXPECT_EQ(outcome.frames, 3);
}

// Shows the stored greeting from the moment it wakes, as the wallet shows the balance.
class Greeter : public Component {
public:
    static constexpr std::string_view kTypeName = "Greeter";
    template <class D>
    static void Describe(D& d) {
        d.Field("label", &Greeter::label);
    }

    ComponentRef<Text> label;
    // Read once, on waking: a later change of the preference does not reach the label, which lets
    // a test tell whether the value was stored before the scene started.
    void Awake() override { label->text = platform().prefs.GetString("Greeting"); }
};

class WidgetScriptTest : public ::testing::Test {
protected:
    // Unlike the other fixture, this one neither awakens the game nor runs a frame, so a test can
    // leave both to the runner. Tests that need the scene awake first call Awaken themselves.
    WidgetScriptTest() {
        game.registry.Add<Greeter>();
        game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/runner/widgets.json");
    }

    ScriptOutcome Run(const std::string& text) {
        return RunScript(*game.world, host, ParseScript(text, "test.txt"));
    }

    testing::TestGame game;
    HeadlessHost host;
};

TEST_F(WidgetScriptTest, PrefsSetAtTheTopAreStoredBeforeTheSceneStartsAndLaterOnesDuringTheRun) {
    // The first three lines must take effect before Greeter wakes, or the label would not show the
    // greeting. The later empty greeting changes the preference but not the label. 2147483647 is
    // the largest 32-bit int; a detour through float would turn it into 2147483648. Balance then
    // changes from an int to a float under the same key.
    const ScriptOutcome outcome = Run(
        "set pref Greeting string Привет, Иван\nset pref Balance int 2147483647\nset pref Volume float 0.25\n"
        "expect text Canvas/Greeting Привет, Иван\nexpect pref Balance 2147483647\nexpect pref Volume 0.25\n"
        "set pref Greeting string \"\"\nexpect pref Greeting \"\"\nexpect text Canvas/Greeting Привет, Иван\n"
        "set pref Balance float 0.5\nexpect pref Balance 0.5\n");
    EXPECT_TRUE(outcome.passed()) << outcome.message;
    // The settings at the top count as steps like the others: four that set and seven that expect.
    EXPECT_EQ(outcome.stepsPassed, 11);
    EXPECT_EQ(outcome.frames, 1);
    // The test never awakens the game itself, so this has to be the runner's doing.
    EXPECT_TRUE(game.world->awake());
    EXPECT_EQ(game.platform().prefs.GetFloat("Balance"), 0.5f);
}

TEST_F(WidgetScriptTest, PathsNameTheNthOfChildrenWithTheSameName) {
    game.Awaken();
    struct Case {
        const char* line;
        Result result;
        const char* message;  // after "test.txt:1: "
    };
    // Numbers count from 1 among siblings of the same name, and a bare name means the first. The
    // last number sign in a part starts the number, so a child whose own name is Item#2 is reached
    // as Item#2#1, while Item#2 means the second Item. Expectations may read the second item
    // though it is switched off; a tap on it is refused.
    const Case cases[] = {
        {"expect text Canvas/List/Item/Label first", Result::Passed, ""},
        {"expect text Canvas/List/Item#1/Label first", Result::Passed, ""},
        {"expect text Canvas/List/Item#2/Label second", Result::Passed, ""},
        {"expect text Canvas/List/Item#3/Label third", Result::Passed, ""},
        {"expect text Canvas/List/Item#2#1 a name with a number sign", Result::Passed, ""},
        {"expect text Canvas#1/List/Item#3/Label third", Result::Passed, ""},
        {"tap Canvas/List/Item#3", Result::Passed, ""},
        {"until Canvas/List/Item#2 active 0.1", Result::StepFailed,
         "until Canvas/List/Item#2 active: still inactive after 0.1 s of game time"},
        {"until Canvas/List/Item#4 inactive", Result::Passed, ""},
        {"tap Canvas/List/Item#2", Result::StepFailed,
         "tap Canvas/List/Item#2: not active in hierarchy (Canvas/List/Item is switched off)"},
        {"expect text Canvas/List/Item#4/Label x", Result::StepFailed,
         "expect text Canvas/List/Item#4/Label: no such object (Canvas/List has only 3 children named "
         "'Item')"},
        {"expect text Canvas/List/Item#2#2 x", Result::StepFailed,
         "expect text Canvas/List/Item#2#2: no such object (Canvas/List has only 1 child named 'Item#2')"},
        {"expect text Canvas/List/Item#3/Icon x", Result::StepFailed,
         "expect text Canvas/List/Item#3/Icon: no such object (Canvas/List/Item#3 has no child 'Icon')"},
        {"expect text Canvas#2/Title x", Result::StepFailed,
         "expect text Canvas#2/Title: no such object (there is only 1 root object named 'Canvas')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptOutcome outcome = Run(c.line);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.message, *c.message ? std::string("test.txt:1: ") + c.message : "");
    }
}

TEST_F(WidgetScriptTest, ExpectationsOnChildrenSpritesRectanglesSlidersAndAbsentPrefs) {
    game.Awaken();
    // The stored text is the very word that the script uses for a missing key. Unquoted, absent
    // asks that nothing is stored; in quotes it is ordinary text to compare.
    game.platform().prefs.SetString("Name", "absent");
    struct Case {
        const char* line;
        Result result;
        const char* message;  // after "test.txt:1: "
    };
    // Only direct children are counted: the list has four, the three named Item and the one named
    // Item#2, and their labels are not added. Positions allow a small difference: -115.5004 passes
    // for -115.5, being 0.0004 off, while -115.51, which is 0.01 off, fails. An empty sprite name
    // matches an Image that shows none.
    const Case cases[] = {
        {"expect children Canvas/List 4", Result::Passed, ""},
        {"expect children Canvas/List/Item#3/Label 0", Result::Passed, ""},
        {"expect children Canvas/List 3", Result::ExpectationFailed,
         "expect children Canvas/List: expected 3 children, found 4"},
        {"expect children Canvas/Volume 1", Result::ExpectationFailed,
         "expect children Canvas/Volume: expected 1 child, found 0"},
        {"expect sprite Canvas/List/Item items/blue_01", Result::Passed, ""},
        {"expect sprite Canvas/List/Item#2 items/red_02", Result::Passed, ""},
        {R"(expect sprite Canvas/List/Item#3 "")", Result::Passed, ""},
        {"expect sprite Canvas/List/Item#2 items/blue_01", Result::ExpectationFailed,
         R"(expect sprite Canvas/List/Item#2: expected "items/blue_01", found "items/red_02")"},
        {"expect sprite Canvas/Volume x", Result::StepFailed,
         "expect sprite Canvas/Volume: carries no Image"},
        {"expect size Canvas/List 0 470", Result::Passed, ""},
        {"expect position Canvas/List/Item -350 -115.5", Result::Passed, ""},
        {"expect position Canvas/List/Item -350 -115.5004", Result::Passed, ""},
        {"expect size Canvas/List 0 240", Result::ExpectationFailed,
         "expect size Canvas/List: expected size 0 240, found 0 470"},
        {"expect position Canvas/List/Item -350 -115.51", Result::ExpectationFailed,
         "expect position Canvas/List/Item: expected position -350 -115.51, found -350 -115.5"},
        {"expect value Canvas/Volume 0.75", Result::Passed, ""},
        {"expect value Canvas/Volume 0.7", Result::ExpectationFailed,
         "expect value Canvas/Volume: expected 0.7, found 0.75"},
        {"expect value Canvas/List 1", Result::StepFailed, "expect value Canvas/List: carries no Slider"},
        {"expect pref Language absent", Result::Passed, ""},
        {"expect pref Name absent", Result::ExpectationFailed,
         R"(expect pref Name: expected absent, found "absent")"},
        {R"(expect pref Name "absent")", Result::Passed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptOutcome outcome = Run(c.line);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.message, *c.message ? std::string("test.txt:1: ") + c.message : "");
    }
}

// A clock that lets no time pass, as a stalled or broken one would.
class StoppedClock : public Clock {
public:
    void Tick() override {}
    // Game time never grows on this clock, so a wait measured in game time alone would not end.
    float DeltaTime() const override { return 0; }
};

TEST(ScriptRunner, EveryWaitIsBoundedByFramesAsWellAsGameTime) {
    testing::TestGame game;
    game.services.clock = std::make_unique<StoppedClock>();
    game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/runner/panel.json");
    game.Awaken();
    HeadlessHost host;
    // Both steps ask for 0.01 s and give up after the same 11 frames. The message then gives the
    // frames run and the time that passed, where an ordinary timeout names the time alone.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.01", "x.txt:1: wait 0.01: only 0 s of game time passed in 11 frames"},
        {"until Canvas/Shop active 0.01",
         "x.txt:1: until Canvas/Shop active: still inactive after 11 frames, in which only 0 s of game time "
         "passed"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const ScriptOutcome outcome = RunScript(*game.world, host, ParseScript(line, "x.txt"));
        EXPECT_EQ(outcome.result, Result::StepFailed);
        EXPECT_EQ(outcome.message, message);
    }
}

TEST(ScriptOutcome, CountsStepsAndFramesInWords) {
    ScriptOutcome outcome;
    outcome.stepsPassed = 1;
    outcome.frames = 1;
    // The singular is for exactly 1: zero takes the plural, as in 0 frames, and steps and frames
    // choose their form separately.
    EXPECT_EQ(outcome.PassedSummary(), "1 step passed in 1 frame");
    outcome.stepsPassed = 12;
    outcome.frames = 0;
    EXPECT_EQ(outcome.PassedSummary(), "12 steps passed in 0 frames");
}

}  // namespace
}  // namespace lootline::engine
