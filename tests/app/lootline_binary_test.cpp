/*
 * Starts the built program as a player or a shell script would and holds it to its exit codes, its
 * printed text and the files it leaves. Most tests write a short play script, run it on a small
 * fixture scene with a data folder inside a temporary one, and compare what came out. Exit code 0
 * stands for success, 1 for a failed script step or a window backend that does not load, and 2 for
 * input or a store the program cannot work with. Some tests also change the environment, the user
 * or the place of the program, so that the outcome does not hang on the machine they run on.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "../support/run_game.h"
#include "../support/temp_dir.h"
#include "engine/services/build_version.h"
#include "support/shipped_paths.h"

namespace lootline {
namespace {

using testing::Finished;
using testing::RunGame;

// Built anew for each test, so every test starts with an empty folder. Runs within one test share
// that folder, and with it the store an earlier run left there.
class LootlineBinaryTest : public ::testing::Test {
protected:
    // A headless run of the fixture panel with `script` in a fresh data directory.
    Finished Play(const std::string& script) {
        // Replaces the script of an earlier call. The unnamed stream closes with the statement,
        // before the program opens the file.
        std::ofstream(scriptFile) << script;
        return RunGame("--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --script '" +
                       scriptFile + "'");
    }

    // Must stay above scriptFile: members are initialised in the order they are declared, and
    // scriptFile is built from this path.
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
        {"expect text Canvas/Title Hello\n", 0,
         scriptFile + ": 1 step passed in 1 frame, 0.02 s of game time, seed 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Finished run = Play(c.script);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The whole output is compared, so a stray extra line fails the test as well.
        EXPECT_EQ(run.output, c.output);
    }
}

TEST_F(LootlineBinaryTest, WithoutAScriptRunsTheSceneForABoundedTimeAndShowsItsLabels) {
    // With no script to end the run, it stops by itself after 600 frames, which at 60 a second are
    // the 10.00 s in the summary.
    const Finished run =
        RunGame("--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --seed 9");
    EXPECT_EQ(run.exitCode, 0);
    // The summary names the seed and the data folder, which is what one needs to repeat the run.
    // Each label follows under its full path, and a space in a name is kept as it is.
    EXPECT_EQ(run.output, scene + ": 600 frames, 10.00 s of game time, seed 9, data in " + dir.str() +
                              "\n  Canvas/Title: \"Hello\"\n  Canvas/My Panel/Label: \"two words\"\n");
}

TEST_F(LootlineBinaryTest, RejectsBadInputWithExitCode2) {
    const std::string broken = (dir / "broken.json").string();
    // A file with a hole: larger than a script may be, without taking the disk.
    const std::string huge = (dir / "huge.txt").string();
    // The file has to exist before resize_file can change its size.
    std::ofstream(huge).close();
    // 16 << 20 is 16777216 bytes, or 16 MiB; one byte more is the smallest size that is refused.
    std::filesystem::resize_file(huge, (std::uintmax_t{16} << 20) + 1);
    // Well-formed JSON with a component type the program does not know, so the message comes from
    // loading the scene and names the object.
    std::ofstream(broken) << R"({"objects": [{"name": "Canvas", "components": [{"type": "Wheel"}]}]})";
    // Each pair is the arguments and the exact output. A tool puts its own name into the prefix,
    // as "lootline import:" does, while the game says just "lootline:".
    const std::pair<std::string, std::string> cases[] = {
        {"--bogus", "lootline: unknown option '--bogus'\nTry 'lootline --help'.\n"},
        {"--headless --scene '" + broken + "' --data-dir '" + dir.str() + "'",
         "lootline: " + broken + ": Canvas: unknown component type 'Wheel'\n"},
        {"--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --script '" +
             (dir / "none.txt").string() + "'",
         "lootline: " + (dir / "none.txt").string() + ": cannot open the script\n"},
        {"--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --script '" + dir.str() + "'",
         "lootline: " + dir.str() + ": is a folder, not a script\n"},
        // A device is read until memory runs out: neither a script nor a save is read from one.
        {"--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --script /dev/zero",
         "lootline: /dev/zero: not a regular file\n"},
        {"--headless --scene '" + scene + "' --data-dir '" + dir.str() + "' --script '" + huge + "'",
         "lootline: " + huge + ": larger than 16 MiB\n"},
        {"import /dev/zero --data-dir '" + dir.str() + "'",
         "lootline import: /dev/zero: not a regular file; nothing was changed\n"},
    };
    for (const auto& [arguments, output] : cases) {
        SCOPED_TRACE(arguments);
        const Finished run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, output);
    }
}

TEST_F(LootlineBinaryTest, AStoreThatCannotBeWrittenStopsTheStartWithExitCode2) {
    // Root writes any file, so a root run plays the part of a player who may not.
    const bool root = ::geteuid() == 0;
    // Permissions do not hold root back, so without setpriv a root run could not show the refusal.
    if (root && !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs setpriv to run as nobody";
    const std::string data = (dir / "data").string();
    // A normal run makes a real store first, so that its permissions are the only thing wrong with
    // it later.
    ASSERT_EQ(Play("set pref Name string Mira\n").exitCode, 0);
    std::filesystem::rename(dir / "prefs.sqlite3", dir / "kept.sqlite3");
    std::filesystem::create_directory(data);
    // The folder is open to everyone, which leaves the file's own mode as the one obstacle.
    std::filesystem::permissions(data, std::filesystem::perms::all);
    std::filesystem::rename(dir / "kept.sqlite3", data + "/prefs.sqlite3");
    std::filesystem::permissions(data + "/prefs.sqlite3", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read |
                                                              std::filesystem::perms::others_read);
    // 65534 is the usual id of the user nobody. Clearing the groups takes away what root's
    // memberships would still allow. Any other user needs no prefix and runs the program directly.
    const Finished run = RunGame("--headless --scene '" + scene + "' --data-dir '" + data + "'",
                                 root ? "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups" : "");
    EXPECT_EQ(run.exitCode, 2);
    // The player is told at the start what would be lost and how to mend it, before any play that
    // could not be kept.
    EXPECT_EQ(run.output,
              "lootline: preference store '" + data +
                  "/prefs.sqlite3' cannot be written (it is open for reading only): the game would "
                  "keep none of its coins, items or settings; make the file and its folder writable\n");
}

// The audit and the export only read, so a folder the player may not write is no bar to them.
TEST_F(LootlineBinaryTest, TheAuditAndTheExportReadAFolderThatCannotBeWritten) {
    const bool root = ::geteuid() == 0;
    if (root && !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs setpriv to run as nobody";
    ASSERT_EQ(Play("set pref Name string Mira\n").exitCode, 0);
    const std::string data = (dir / "data").string();
    const std::string out = (dir / "out").string();
    std::filesystem::create_directory(data);
    std::filesystem::create_directory(out);
    // The export has to write its file somewhere, and under root it runs as nobody, so this folder
    // is open to all.
    std::filesystem::permissions(out, std::filesystem::perms::all);
    // SQLite may still hold the latest changes in the -wal file beside the store, so it is copied
    // along when there is one.
    for (const char* file : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
        if (std::filesystem::exists(dir / file)) std::filesystem::copy_file(dir / file, data + "/" + file);
    }
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        std::filesystem::permissions(entry.path(), readOnly);
    // Comes after the copying, which needs a folder that can be written. The execute bits stay,
    // since without them the files inside could not be reached at all.
    std::filesystem::permissions(data, readOnly | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_exec |
                                           std::filesystem::perms::others_exec);
    const std::string nobody = root ? "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    const Finished audit = RunGame("audit --data-dir '" + data + "'", nobody);
    EXPECT_EQ(audit.exitCode, 0) << audit.output;
    // The data folder is only read; the save goes to the other folder, so success here means that
    // nothing had to be written beside the store.
    const Finished exported = RunGame("export '" + out + "/save' --data-dir '" + data + "'", nobody);
    EXPECT_EQ(exported.exitCode, 0) << exported.output;
    EXPECT_TRUE(std::filesystem::exists(out + "/save"));
    // Gives back the right to write, without which the files in the folder could not be deleted by
    // an ordinary user. The checks above are EXPECT and not ASSERT, so a failure among them still
    // reaches this line.
    std::filesystem::permissions(data, std::filesystem::perms::all);
}

// An inventory file that is no file is named, with what is wrong with it.
TEST_F(LootlineBinaryTest, TheAuditNamesAnInventoryFileItCannotRead) {
    ASSERT_EQ(Play("set pref Name string Mira\n").exitCode, 0);
    // The store from the run above is sound, so the folder standing in the inventory file's place
    // is the only thing the audit can stumble on.
    std::filesystem::create_directory(dir / "Date.xml");
    const Finished audit = RunGame("audit --data-dir '" + dir.str() + "'");
    EXPECT_EQ(audit.exitCode, 2);
    EXPECT_EQ(audit.output, "lootline audit: " + dir.str() + "/Date.xml: not a regular file\n");
}

TEST_F(LootlineBinaryTest, InfoLinesGoToTheLogFileAndOnlyWithVerboseToStderr) {
    const std::string demo = testing::kDemoScript;
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        // A new folder for each run, so that the first line of the log belongs to this run.
        testing::TempDir data;
        const Finished run = RunGame("--headless --data-dir '" + data.str() + "' --script '" + demo + "'" +
                                     (verbose ? " --verbose" : ""));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[info] ") != std::string::npos, verbose) << run.output;
        // A quiet run prints its summary line alone, and --verbose adds 40 lines. The count is
        // exact, so a log line added to or taken from this path of the game changes the 41.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), verbose ? 41 : 1) << run.output;
        std::ifstream log(data / "lootline.log");
        std::string first;
        std::getline(log, first);
        // Only the end of the line is compared, because other text comes before the level. The log
        // is checked with and without --verbose, as it is written either way.
        EXPECT_TRUE(first.ends_with(" [info] " + engine::VersionLine())) << first;
    }
}

TEST_F(LootlineBinaryTest, LocaleSetsTheDeviceLanguageOfTheRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU", "RU"}, {"uk_UA.UTF-8", "RU"}, {"en_US", "EN"}};
    for (const auto& [locale, stored] : cases) {
        SCOPED_TRACE(locale);
        // The folder is new, so the stored language is the one this run chose and not one kept
        // from the run before.
        testing::TempDir data;
        std::ofstream(scriptFile) << "expect pref Language " << stored << "\n";
        // The environment is the same for all three runs, so the difference between RU and EN can
        // only come from --locale. The script's own expectation does the checking, and the exit
        // code carries its result.
        const Finished run = RunGame(
            "--headless --data-dir '" + data.str() + "' --script '" + scriptFile + "' --locale " + locale,
            "env LC_ALL=be_BY.UTF-8 LANG=be_BY.UTF-8");
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

TEST_F(LootlineBinaryTest, WithoutADisplayThatAnswersItSaysWhichAndPlaysOffscreenOnAFreshDataFolder) {
    // The player's folders, and a session folder with no display socket in it, so that SDL
    // finds no desktop here whatever the machine runs.
    testing::TempDir home;
    const std::string script = "expect text Canvas/Title Hello\n";
    std::ofstream(scriptFile) << script;
    struct Case {
        std::string environment;
        std::string why;
    };
    // One display that does not answer, two of them, and none set at all: the message names the
    // variables concerned and changes from singular to plural.
    const Case cases[] = {
        {"-u WAYLAND_DISPLAY DISPLAY=:4242", "the display ':4242' (DISPLAY) does not answer"},
        {"DISPLAY=:4242 WAYLAND_DISPLAY=lootline-none",
         "the displays ':4242' (DISPLAY) and 'lootline-none' "
         "(WAYLAND_DISPLAY) do not answer"},
        {"-u DISPLAY -u WAYLAND_DISPLAY", "no display (DISPLAY and WAYLAND_DISPLAY are unset)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        // LOOTLINE_DATA_DIR is removed so that a tester's own setting cannot choose the folder.
        // XDG_DATA_HOME points into the temporary home, where a save made in the player's usual
        // place would show up.
        const Finished run = RunGame("--scene '" + scene + "' --script '" + scriptFile +
                                         "' --screenshot-dir '" + (dir / "shots").string() + "'",
                                     "env -u LOOTLINE_DATA_DIR " + c.environment + " XDG_DATA_HOME='" +
                                         home.str() + "' XDG_RUNTIME_DIR='" + home.str() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::string said =
            "lootline: " + c.why + ", so " + scriptFile + " runs offscreen on a fresh data folder, ";
        const std::string after = " (your own save is not touched)\n";
        const auto at = run.output.find(said);
        // Stops the test when the text is missing, because the position is used to cut the
        // folder's path out below.
        ASSERT_NE(at, std::string::npos) << run.output;
        const auto start = at + said.size();
        // The path is what stands between the two fixed texts, and its name is new on each run, so
        // it can only be learned from the output.
        const std::filesystem::path fresh = run.output.substr(start, run.output.find(after, start) - start);
        EXPECT_EQ(fresh.parent_path(), std::filesystem::temp_directory_path());
        EXPECT_TRUE(fresh.filename().string().starts_with("lootline-demo-")) << fresh;
        EXPECT_TRUE(std::filesystem::exists(fresh / "prefs.sqlite3")) << fresh;
        EXPECT_NE(run.output.find(scriptFile + ": 1 step passed in 1 frame\n"), std::string::npos)
            << run.output;
        // The folder is still there after the program has ended and lies outside this test's own
        // folders, so it is removed by hand.
        std::filesystem::remove_all(fresh);
    }
    // None of the three runs made the game's folder in the player's data home, which bears out the
    // promise about the player's save.
    EXPECT_FALSE(std::filesystem::exists(home / "lootline"));

    // A folder named on the command line is the one the run uses.
    const Finished named =
        RunGame("--scene '" + scene + "' --script '" + scriptFile + "' --data-dir '" +
                    (dir / "mine").string() + "' --screenshot-dir '" + (dir / "shots").string() + "'",
                "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(named.exitCode, 0) << named.output;
    // The sentence ends right after "offscreen" here: with a folder named, there is no fresh one
    // to tell of.
    EXPECT_NE(named.output.find("runs offscreen\n"), std::string::npos) << named.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "mine" / "prefs.sqlite3"));
}

// The window backend is a module beside the program, loaded for a window run only.
TEST_F(LootlineBinaryTest, WithoutItsWindowModuleTheProgramSaysSoForAWindowRunAndStillRunsHeadless) {
    const std::filesystem::path alone = dir / "alone" / "lootline";
    std::filesystem::create_directories(alone.parent_path());
    std::error_code linked;
    // The program gets a folder of its own with no module in it. A hard link cannot cross file
    // systems, so a failure is caught in the error code and the next line makes a copy instead.
    std::filesystem::create_hard_link(LOOTLINE_BINARY, alone, linked);
    if (linked) std::filesystem::copy_file(LOOTLINE_BINARY, alone);
    std::ofstream(scriptFile) << "expect text Canvas/Title Hello\n";

    // The last argument is the program to start, here the one that stands alone.
    const Finished window = RunGame("--scene '" + scene + "' --script '" + scriptFile + "' --data-dir '" +
                                        (dir / "window").string() + "'",
                                    "env -u DISPLAY -u WAYLAND_DISPLAY", alone.string());
    EXPECT_EQ(window.exitCode, 1);
    // Only the beginning is compared, up to the path where the module was looked for; the reason
    // after it is the system's own wording.
    EXPECT_TRUE(window.output.starts_with("lootline: cannot load the window backend: " +
                                          (alone.parent_path() / "lootline-window.so").string() + ": "))
        << window.output;

    // The same program in the same folder, so what lets this run succeed is --headless, which does
    // without the module.
    const Finished headless = RunGame("--headless --scene '" + scene + "' --script '" + scriptFile +
                                          "' --data-dir '" + (dir / "headless").string() + "'",
                                      "", alone.string());
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
}

TEST_F(LootlineBinaryTest, TheGameAndEveryToolTellTheirVersion) {
    // Each tool has to answer --version by itself, with no save or scene given and with the same
    // single line as the game.
    for (const char* arguments : {"--version", "odds --version", "check --version", "audit --version",
                                  "export --version", "import --version", "restore --version"}) {
        SCOPED_TRACE(arguments);
        const Finished run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, engine::VersionLine() + "\n");
    }
}

TEST_F(LootlineBinaryTest, HelpListsTheOptionsAndScriptCommands) {
    const Finished run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    // Looks for each entry anywhere in the text, so the layout and the explanations may change
    // freely, while an option or command dropped from the help is named in the failure.
    for (const char* word : {"--headless",        "--scene FILE",
                             "--data-dir DIR",    "--seed N",
                             "--script FILE",     "--screenshot-dir DIR",
                             "--window-size WxH", "--locale CODE",
                             "--verbose",         "tap PATH",
                             "type PATH TEXT",    "frames N [DT]",
                             "wait SECONDS",      "until PATH active|inactive",
                             "set pref KEY",      "expect text",
                             "expect active",     "expect interactable",
                             "expect pref",       "expect children",
                             "expect sprite",     "expect size",
                             "expect position",   "expect value",
                             "screenshot NAME",   "NAME#N"}) {
        EXPECT_NE(run.output.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace lootline
