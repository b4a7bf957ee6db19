/*
 * Checks the script language that plays the game: how text becomes steps, how bad text is refused,
 * and how numbers and steps are written back. ParseScript takes the text and a file name and
 * returns the steps with their line numbers, or throws ScriptError with a message that begins with
 * the file and line. LoadScript does the same for a file on disk. The tests are mainly tables with
 * one script line per row, run through the same few assertions, so the tables together spell out
 * the grammar. ReadNumber and FormatNumber are also tested directly, as a pair that must agree
 * with each other.
 */
#include "engine/runner/script.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>

#include "../../support/temp_dir.h"

namespace lootline::engine {
namespace {

// One script line and the step it must become. A Step can hold any of the command types, so a row
// fails on the wrong kind of command as well as on a wrong argument.
struct GoodLine {
    const char* line;
    Step step;
};

TEST(ScriptParser, ReadsEveryCommand) {
    // A path ends at the first blank, and a tab counts as one, so a path with a blank needs
    // quotes. Free text runs to the end of the line and may hold blanks or '#'. Its outer blanks
    // are dropped unless it is quoted, and only quotes can give an empty text. A bare absent means
    // that the preference does not exist, while "absent" in quotes and absent minded are plain
    // texts. Numbers exactly on a limit, such as 0.001, 1 and 3600 seconds, are accepted.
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
        {"expect pref Language absent", ExpectPrefStep{"Language", std::nullopt}},
        {R"(expect pref Language "absent")", ExpectPrefStep{"Language", "absent"}},
        {"expect pref Note absent minded", ExpectPrefStep{"Note", "absent minded"}},
        {"set pref Balance int -2147483648",
         SetPrefStep{"Balance", std::numeric_limits<std::int32_t>::min()}},
        {"set pref Volume float 0.25", SetPrefStep{"Volume", 0.25f}},
        {"set pref Name string Ivan Petrov", SetPrefStep{"Name", std::string("Ivan Petrov")}},
        {R"(set pref Name string "")", SetPrefStep{"Name", std::string()}},
        {"expect children Canvas/Content 3", ExpectChildrenStep{"Canvas/Content", 3}},
        {"expect children Canvas/Content#2 0", ExpectChildrenStep{"Canvas/Content#2", 0}},
        {"expect sprite Canvas/Icon items/blue_01", ExpectSpriteStep{"Canvas/Icon", "items/blue_01"}},
        {R"(expect sprite Canvas/Icon "")", ExpectSpriteStep{"Canvas/Icon", ""}},
        {"expect size Canvas/Content 0 470",
         ExpectRectStep{"Canvas/Content", ExpectRectStep::Part::Size, 0, 470}},
        {"expect position Canvas/Content/InvItem#3 -350 -115.5",
         ExpectRectStep{"Canvas/Content/InvItem#3", ExpectRectStep::Part::Position, -350, -115.5f}},
        {"expect value Canvas/Volume 0.75", ExpectSliderStep{"Canvas/Volume", 0.75f}},
        {"tap Canvas/Content/InvItem#12", TapStep{"Canvas/Content/InvItem#12"}},
        {"drag Canvas/List 0 -250.5", DragStep{"Canvas/List", 0, -250.5f}},
        {"tap Canvas/Item#2#1", TapStep{"Canvas/Item#2#1"}},
        {"tap Canvas/C#", TapStep{"Canvas/C#"}},
        {"frames 2 0.001", FramesStep{2, 0.001f}},
        {"frames 2 1", FramesStep{2, 1.0f}},
        {"wait 3600", WaitStep{3600}},
        {"screenshot after-open", ScreenshotStep{"after-open"}},
    };
    for (const GoodLine& c : cases) {
        // The rows share the same assertion lines, so a failure would not tell which one broke
        // without this trace.
        SCOPED_TRACE(c.line);
        const Script script = ParseScript(c.line, "good.txt");
        // ASSERT, not EXPECT, because the next line reads lines[0], which does not exist when
        // nothing was parsed. It also ends the test, so the rows after the broken one are not
        // tried.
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

// The message is given without the file and line, which the test puts in front. It is a
// std::string because two rows build theirs from kChecks.
struct BadLine {
    const char* line;
    std::string message;
};

// The list of checks as the messages print it, shared by the row where the check is missing and
// the row where it is unknown.
const std::string kChecks =
    "text, active, interactable, pref, children, sprite, size, position, value, adverts or opened";

TEST(ScriptParser, RejectsABadLineNamingTheFileAndLine) {
    // Most messages start with the command and quote the word at fault. For numbers, two faults
    // are kept apart: text that cannot be read and a value out of range. For a frame length, 1e15
    // reads well and is refused by the range, while 1e400 is too large even for a double and so is
    // "not a number". The range messages show the number as the script wrote it: 1e-50 is printed
    // as such, though as a float it becomes 0. A frame count of 3000000000 does not fit 32 bits
    // and counts as unreadable.
    const BadLine cases[] = {
        {"tapp Canvas/Go",
         "tapp: unknown command (tap, drag, type, frames, wait, until, set, expect, screenshot, advert)"},
        {"tap Canvas/Item#0", "tap: 'Item#0': objects of one name are counted from #1"},
        {"tap Canvas/#2", "tap: '#2': objects of one name are counted from #1"},
        {"tap Canvas//Go", "tap: 'Canvas//Go': a name in the path is empty"},
        {"until Canvas/ active", "until: 'Canvas/': a name in the path is empty"},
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
        {"frames 3 1e-50", "frames: the frame length must be from 0.001 to 1 seconds, found 1e-50"},
        {"frames 3 0.0009", "frames: the frame length must be from 0.001 to 1 seconds, found 0.0009"},
        {"frames 1 1e15", "frames: the frame length must be from 0.001 to 1 seconds, found 1e15"},
        {"frames 1 1e400", "frames: '1e400' is not a number of seconds for the frame length"},
        {"frames 1 +0.5", "frames: '+0.5' is not a number of seconds for the frame length"},
        {"frames 1 0,5", "frames: '0,5' is not a number of seconds for the frame length"},
        {"frames 1 0x1p-4", "frames: '0x1p-4' is not a number of seconds for the frame length"},
        {"frames 3000000000", "frames: '3000000000' is not a whole number of frames"},
        {"wait", "wait: missing the number of seconds"},
        {"wait -1", "wait: the time to wait must be more than 0 seconds, found -1"},
        {"wait inf", "wait: 'inf' is not a number of seconds for the time to wait"},
        {"wait 3600.5", "wait: the time to wait must be at most 3600 seconds, found 3600.5"},
        {"wait 1e300", "wait: the time to wait must be at most 3600 seconds, found 1e300"},
        {"until Canvas/Shop active 1e9", "until: the timeout must be at most 3600 seconds, found 1e9"},
        {"until Canvas/Shop visible", "until: expected active or inactive, found 'visible'"},
        {"until Canvas/Shop active soon", "until: 'soon' is not a number of seconds for the timeout"},
        {"expect", "expect: missing what to expect (" + kChecks + ")"},
        {"expect colour Canvas/Shop red", "expect: unknown check 'colour' (" + kChecks + ")"},
        {"expect text Canvas/Title", "expect: missing the expected text (write \"\" for an empty one)"},
        {"expect active Canvas/Shop yes", "expect: expected true or false, found 'yes'"},
        {"expect interactable Canvas/Go true false", "expect: unexpected 'false' after true or false"},
        {"expect pref Balance", "expect: missing the expected value (or absent)"},
        {"expect children Canvas/List", "expect: missing the number of children"},
        {"expect children Canvas/List -1", "expect: the number of children cannot be negative, found -1"},
        {"expect children Canvas/List two", "expect: 'two' is not a whole number of children"},
        {"expect sprite Canvas/Icon", "expect: missing the sprite's name (write \"\" for none)"},
        {"expect sprite Canvas/Icon a b", "expect: unexpected 'b' after the sprite's name"},
        {"expect size Canvas/List 0", "expect: missing y"},
        {"drag Canvas/List 0", "drag: missing y"},
        {"drag Canvas/List up 1", "drag: 'up' is not a number for x"},
        {"expect position Canvas/List 0 1 2", "expect: unexpected '2' after y"},
        {"expect size Canvas/List wide 1", "expect: 'wide' is not a number for x"},
        {"expect value Canvas/Volume loud", "expect: 'loud' is not a number for the slider's value"},
        {"set", "set: missing what to set (pref)"},
        {"set volume 1", "set: unknown setting 'volume' (pref)"},
        {"set pref Balance", "set: missing the type (int, float or string)"},
        {"set pref Balance number 5", "set: expected int, float or string, found 'number'"},
        {"set pref Balance number", "set: expected int, float or string, found 'number'"},
        {"set pref Balance int", "set: missing the value"},
        {"set pref Balance int 2147483648",
         "set: '2147483648' is not a whole number from -2147483648 to 2147483647"},
        {"set pref Balance int 5 p", "set: unexpected 'p' after the value"},
        {"set pref Volume float nan", "set: 'nan' is not a number for a float preference"},
        {"set pref Volume float 1e39", "set: '1e39' is not a number for a float preference"},
        {"set pref Name string", "set: missing the value (write \"\" for an empty one)"},
        {"screenshot", "screenshot: missing the screenshot name"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            // The bad line stands third, after a comment and an empty line, so the reported number
            // has to be 3 for each row. The good line after it must not change what is reported.
            ParseScript(std::string("# a comment\n\n") + c.line + "\ntap Canvas/Go\n", "bad.txt");
            // Reached only when the parser accepts the line. Without it, a row that no longer
            // throws would pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            // A std::string on one side makes this a comparison of the texts; two plain char
            // pointers would be compared by address.
            EXPECT_EQ(e.what(), std::string("bad.txt:3: ") + c.message);
        }
    }
}

TEST(ScriptParser, LoadsAFileAndSaysWhenItCannot) {
    testing::TempDir dir;
    const std::string file = (dir / "play.txt").string();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // LoadScript opens the file.
    std::ofstream(file) << "tap Canvas/Go\n";
    EXPECT_EQ(LoadScript(file).lines.size(), 1u);

    const std::string missing = (dir / "missing.txt").string();
    // These faults concern the file as a whole, so the message holds the path and no line number.
    // A folder gets a message of its own instead of counting as an empty script.
    const std::pair<std::string, std::string> cases[] = {
        {missing, missing + ": cannot open the script"},
        {dir.str(), dir.str() + ": is a folder, not a script"},
    };
    for (const auto& [path, message] : cases) {
        try {
            LoadScript(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(ScriptNumbers, ReadOnlyTheScriptsFormAndPrintTheShortestThatReadsBack) {
    // The point may come first or last, the exponent may use either case of the letter, and
    // leading zeros do not make a number octal: 007 is 7.
    const std::pair<const char*, double> reals[] = {{"0.25", 0.25}, {"-1", -1},    {".5", 0.5}, {"5.", 5},
                                                    {"2e-3", 2e-3}, {"1E+2", 100}, {"007", 7}};
    for (const auto& [text, expected] : reals) {
        double value = 0;
        EXPECT_TRUE(ReadNumber(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // The whole text must be one number: a blank, a second point or an exponent without digits
    // spoils it. A leading plus, hex, inf and nan are refused too, though the C library's strtod
    // would take them. The last entry is an Arabic digit one, as only ASCII digits count. Overflow
    // is a refusal and not an infinity.
    for (const char* text : {"", "-", ".", "e5", "1e", "1e+", " 1", "1 ", "+1", "--1", "1.2.3", "0x10", "inf",
                             "nan", "1e400", "1,5", "١"}) {
        double value = 0;
        float single = 0;
        EXPECT_FALSE(ReadNumber(text, value)) << text;
        EXPECT_FALSE(ReadNumber(text, single)) << text;
    }
    // Starting from 1 shows that the 0 below was really written by the call.
    float tiny = 1;
    EXPECT_TRUE(ReadNumber("1e-50", tiny));  // too small for a float: 0, which callers range-check
    EXPECT_EQ(tiny, 0.0f);
    float single = 0;
    // The largest float is about 3.4e38, so this overflows a float, though a double would hold it.
    EXPECT_FALSE(ReadNumber("1e39", single));
    std::int32_t whole = 0;
    // The smallest 32-bit value reads, and one more than the largest, 2147483647, does not. A
    // whole number may not carry a point either, even when the fraction is zero.
    EXPECT_TRUE(ReadNumber("-2147483648", whole));
    EXPECT_FALSE(ReadNumber("2147483648", whole));
    EXPECT_FALSE(ReadNumber("1.0", whole));
    EXPECT_FALSE(ReadNumber("", whole));

    // The type of the argument decides how many digits are needed. Widened to a double first, 0.1f
    // would print as 0.10000000149011612.
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(FormatNumber(1.0f / 3), "0.33333334");
    // The shorter of the plain and the exponent form is printed: 1e+15 takes 5 characters against
    // 16, while 3600 stays plain because 3.6e+03 is longer.
    EXPECT_EQ(FormatNumber(1e15), "1e+15");
    EXPECT_EQ(FormatNumber(3600.0), "3600");
    EXPECT_EQ(FormatNumber(30.0), "30");
    EXPECT_EQ(FormatNumber(-115.5f), "-115.5");
    EXPECT_EQ(FormatNumber(1e-5), "1e-05");
    // The values reach close to both ends of the float range: 3.4e38f lies just below the largest,
    // and 1e-45f becomes the smallest float above zero.
    for (const float value : {0.1f, 1.0f / 3, 16.6667f, 3.4e38f, 1e-45f, -0.001f, 0.0f, 1.0f / 60}) {
        float back = 0;
        // What FormatNumber prints must be in the form that ReadNumber accepts, the signed
        // exponent included, and must give back exactly the same float.
        EXPECT_TRUE(ReadNumber(FormatNumber(value), back)) << FormatNumber(value);
        EXPECT_EQ(back, value) << FormatNumber(value);
    }
}

TEST(ScriptParser, DescribesAStepTheWayAScriptWritesIt) {
    // A description names the command and its object or preference, and leaves out expected
    // values, the value to set and the timeout of until; the frame length is kept. Quotes appear
    // only where the path would not read back without them.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Canvas/Go", "tap Canvas/Go"},
        {R"(tap "Canvas/My Panel/Label")", R"(tap "Canvas/My Panel/Label")"},
        {"frames 3 0.1", "frames 3 0.1"},
        {"until Canvas/Shop inactive 5", "until Canvas/Shop inactive"},
        {"expect text Canvas/Title Hello", "expect text Canvas/Title"},
        {"expect pref Balance 1000", "expect pref Balance"},
        {"set pref Balance int 5", "set pref Balance"},
        {"expect children Canvas/List 2", "expect children Canvas/List"},
        {"expect sprite Canvas/Icon a", "expect sprite Canvas/Icon"},
        {"expect size Canvas/List 0 1", "expect size Canvas/List"},
        {"expect position Canvas/List#2 0 1", "expect position Canvas/List#2"},
        {"expect value Canvas/Volume 1", "expect value Canvas/Volume"},
        // A carriage return inside a word: bare, it would be taken for the line's end.
        {"tap Canvas/Go\r ", "tap \"Canvas/Go\r\""},
    };
    for (const auto& [line, description] : cases) {
        // With at(0), a line that gave no step throws and fails the test instead of reading past
        // the end of the list.
        EXPECT_EQ(Describe(ParseScript(line, "x.txt").lines.at(0).step), description);
    }
}

}  // namespace
}  // namespace lootline::engine
