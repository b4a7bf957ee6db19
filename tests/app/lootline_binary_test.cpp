#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../support/run_game.h"
#include "../support/temp_dir.h"

namespace lootline {
namespace {

using testing::Finished;
using testing::RunGame;

class LootlineBinaryTest : public ::testing::Test {
protected:
    // A headless run of the fixture panel with `script` in a fresh data directory.
    Finished Play(const std::string& script) {
        std::ofstream(scriptFile) << script;
        return RunGame("--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --script '" +
                        scriptFile + "'");
    }

    testing::TempDir dir;
    const std::string scene = LOOTLINE_SOURCE_DIR "/tests/fixtures/runner/panel.json";
    const std::string scriptFile = (dir / "play.txt").string();
};

TEST_F(LootlineBinaryTest, ExitsWithTheScriptsOutcome) {
    struct Case {
        const char* script;
        int exitCode;
        std::string output;
    };
    const Case cases[] = {
        {"expect text Canvas/Title Hello\ntap Canvas/Go\ntype Canvas/Name Bob\nexpect text Canvas/Name "
         "Bob\nwait 1\n",
         0, scriptFile + ": 5 steps passed in 61 frames, 1.02 s of game time, seed 1\n"},
        {"# the title\nexpect text Canvas/Title Bye\n", 1,
         scriptFile + R"(:2: expect text Canvas/Title: expected "Bye", found "Hello")" + "\n"},
        {"tap Canvas/Shop/Buy\n", 1,
         scriptFile + ":1: tap Canvas/Shop/Buy: not active in hierarchy (Canvas/Shop is switched off)\n"},
        {"tap Canvas/Go\ntap\n", 2, "lootline: " + scriptFile + ":2: tap: missing the object path\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Finished run = Play(c.script);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.output, c.output);
    }
}

TEST_F(LootlineBinaryTest, WithoutAScriptRunsTheSceneForABoundedTimeAndShowsItsLabels) {
    const Finished run = RunGame("--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --seed 9");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, scene + ": 600 frames, 10.00 s of game time, seed 9, data in " + dir.str() +
                              "\n  Canvas/Title: \"Hello\"\n  Canvas/My Panel/Label: \"two words\"\n");
}

TEST_F(LootlineBinaryTest, RejectsBadInputWithExitCode2) {
    const std::string broken = (dir / "broken.json").string();
    std::ofstream(broken) << R"({"objects": [{"name": "Canvas", "components": [{"type": "Wheel"}]}]})";
    const std::pair<std::string, std::string> cases[] = {
        {"--bogus", "lootline: unknown option '--bogus'\nTry 'lootline --help'.\n"},
        {"--headless --scene '" + broken + "' --data-dir '" + dir.str() + "'",
         "lootline: " + broken + ": Canvas: unknown component type 'Wheel'\n"},
        {"--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --script '" + (dir / "none.txt").string() +
             "'",
         "lootline: " + (dir / "none.txt").string() + ": cannot open the script\n"},
    };
    for (const auto& [arguments, output] : cases) {
        SCOPED_TRACE(arguments);
        const Finished run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, output);
    }
}

TEST_F(LootlineBinaryTest, HelpListsTheOptionsAndScriptCommands) {
    const Finished run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* word :
         {"--headless", "--scene FILE", "--data-dir DIR", "--seed N", "--script FILE", "tap PATH",
          "type PATH TEXT", "frames N [DT]", "wait SECONDS", "until PATH active|inactive", "expect text",
          "expect active", "expect interactable", "expect pref", "screenshot NAME"}) {
        EXPECT_NE(run.output.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace lootline
