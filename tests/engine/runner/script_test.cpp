#include "engine/runner/script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../support/temp_dir.h"

namespace lootline::engine {
namespace {

struct GoodLine {
    const char* line;
    Step step;
};

TEST(ScriptParser, ReadsEveryCommand) {
    const GoodLine cases[] = {
        {"tap Canvas/Go", TapStep{"Canvas/Go"}},
        {"  tap\tCanvas/Go  ", TapStep{"Canvas/Go"}},
        {R"(tap "Canvas/My Panel/Label")", TapStep{"Canvas/My Panel/Label"}},
        {"type Canvas/Name Иван Петров ", TypeStep{"Canvas/Name", "Иван Петров"}},
        {R"(type Canvas/Name "")", TypeStep{"Canvas/Name", ""}},
        {R"(type Canvas/Name " say \"hi\"\n\\ ")", TypeStep{"Canvas/Name", " say \"hi\"\n\\ "}},
        {"frames 10", FramesStep{10, std::nullopt}},
        {"frames 3 0.25", FramesStep{3, 0.25f}},
        {"wait 1.5", WaitStep{1.5}},
        {"until Canvas/Shop active", UntilStep{"Canvas/Shop", true, UntilStep::kDefaultTimeout}},
        {"until Canvas/Shop inactive 2", UntilStep{"Canvas/Shop", false, 2}},
        {"expect text Canvas/Balance BALANCE: 1000 p", ExpectTextStep{"Canvas/Balance", "BALANCE: 1000 p"}},
        {"expect text Canvas/Balance # not a comment", ExpectTextStep{"Canvas/Balance", "# not a comment"}},
        {"expect active Canvas/Shop false", ExpectActiveStep{"Canvas/Shop", false}},
        {"expect interactable Canvas/Locked true", ExpectInteractableStep{"Canvas/Locked", true}},
        {"expect pref Balance 1000", ExpectPrefStep{"Balance", "1000"}},
        {"expect pref Name Ivan Petrov", ExpectPrefStep{"Name", "Ivan Petrov"}},
        {"screenshot after-open", ScreenshotStep{"after-open"}},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        const Script script = ParseScript(c.line, "good.txt");
        ASSERT_EQ(script.lines.size(), 1u);
        EXPECT_EQ(script.lines[0].step, c.step);
    }
}

TEST(ScriptParser, NumbersStepsByTheirLinesInTheFile) {
    const Script script = ParseScript(
        "\xEF\xBB\xBF# opening a case\r\n\r\ntap Canvas/Go\r\n   # indented comment\nwait 1", "demo.txt");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.file, "demo.txt");
    EXPECT_EQ(script.lines[0].line, 3);
    EXPECT_EQ(script.lines[0].step, Step(TapStep{"Canvas/Go"}));
    EXPECT_EQ(script.lines[1].line, 5);
}

struct BadLine {
    const char* line;
    const char* message;
};

TEST(ScriptParser, RejectsABadLineNamingTheFileAndLine) {
    const BadLine cases[] = {
        {"tapp Canvas/Go", "tapp: unknown command (tap, type, frames, wait, until, expect, screenshot)"},
        {"tap", "tap: missing the object path"},
        {"tap Canvas/Go now", "tap: unexpected 'now' after the object path"},
        {R"(tap "Canvas/Go)", "tap: a quoted text is not closed"},
        {R"(tap "Canvas"/Go)", "tap: a closing quote must be followed by a blank or the end of the line"},
        {"type Canvas/Name", "type: missing the text to type (write \"\" for an empty one)"},
        {R"(type Canvas/Name "a\qb")", R"(type: unknown escape '\q' (use \" \\ \n or \t))"},
        {R"(type Canvas/Name "a" b)", "type: unexpected 'b' after the closing quote"},
        {"frames", "frames: missing the number of frames"},
        {"frames ten", "frames: 'ten' is not a whole number of frames"},
        {"frames 0", "frames: the number of frames must be at least 1, found 0"},
        {"frames 10 fast", "frames: 'fast' is not a number of seconds for the frame length"},
        {"frames 10 0.1 more", "frames: unexpected 'more' after the frame length"},
        {"frames 10 1e39", "frames: '1e39' is not a number of seconds for the frame length"},
        {"wait", "wait: missing the number of seconds"},
        {"wait -1", "wait: the time to wait must be more than 0 seconds, found -1"},
        {"wait inf", "wait: 'inf' is not a number of seconds for the time to wait"},
        {"until Canvas/Shop visible", "until: expected active or inactive, found 'visible'"},
        {"until Canvas/Shop active soon", "until: 'soon' is not a number of seconds for the timeout"},
        {"expect", "expect: missing what to expect (text, active, interactable or pref)"},
        {"expect colour Canvas/Shop red",
         "expect: unknown check 'colour' (text, active, interactable or pref)"},
        {"expect text Canvas/Title", "expect: missing the expected text (write \"\" for an empty one)"},
        {"expect active Canvas/Shop yes", "expect: expected true or false, found 'yes'"},
        {"expect interactable Canvas/Go true false", "expect: unexpected 'false' after true or false"},
        {"expect pref Balance", "expect: missing the expected value"},
        {"screenshot", "screenshot: missing the screenshot name"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            ParseScript(std::string("# a comment\n\n") + c.line + "\ntap Canvas/Go\n", "bad.txt");
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), std::string("bad.txt:3: ") + c.message);
        }
    }
}

TEST(ScriptParser, LoadsAFileAndSaysWhenItCannot) {
    testing::TempDir dir;
    const std::string file = (dir / "play.txt").string();
    std::ofstream(file) << "tap Canvas/Go\n";
    EXPECT_EQ(LoadScript(file).lines.size(), 1u);

    const std::string missing = (dir / "missing.txt").string();
    try {
        LoadScript(missing);
        ADD_FAILURE() << "loaded";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.what(), missing + ": cannot open the script");
    }
}

TEST(ScriptParser, DescribesAStepTheWayAScriptWritesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Canvas/Go", "tap Canvas/Go"},
        {R"(tap "Canvas/My Panel/Label")", R"(tap "Canvas/My Panel/Label")"},
        {"frames 3 0.1", "frames 3 0.1"},
        {"until Canvas/Shop inactive 5", "until Canvas/Shop inactive"},
        {"expect text Canvas/Title Hello", "expect text Canvas/Title"},
        {"expect pref Balance 1000", "expect pref Balance"},
        // A carriage return inside a word: bare, it would be taken for the line's end.
        {"tap Canvas/Go\r ", "tap \"Canvas/Go\r\""},
    };
    for (const auto& [line, description] : cases) {
        EXPECT_EQ(Describe(ParseScript(line, "x.txt").lines.at(0).step), description);
    }
}

}  // namespace
}  // namespace lootline::engine
