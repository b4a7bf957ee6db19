/*
 * Checks how the game picks the folder for its data. The first test follows the order of choice
 * from the command line through LOOTLINE_DATA_DIR to the per-app folder. The others run
 * UsersAppFolder on its own, against SDL's answer and against settings that leave it no folder.
 * Each case puts its values into the environment through ScopedEnv before the call, since the
 * functions read the variables at that moment.
 */
#include "engine/services/data_dir.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "../../support/temp_dir.h"
#include "scoped_env.h"

namespace lootline::engine {
namespace {

using lootline::testing::ScopedEnv;
using lootline::testing::TempDir;

TEST(ResolveDataDir, PrefersTheCommandLineThenTheEnvironmentThenTheUsersAppFolder) {
    TempDir home;
    // The per-app folder is under XDG_DATA_HOME, so the test's folder stays its own.
    ScopedEnv xdg("XDG_DATA_HOME", home.str().c_str());
    // SDL joins an organisation name and an application name, and both are "lootline" here, hence
    // the doubled part.
    const std::string sdlFolder = home.str() + "/lootline/lootline";

    struct Case {
        std::optional<std::string> cli;
        const char* env;
        std::string expected;
    };
    // The last two cases expect the same folder, so an empty variable has to count as an unset
    // one.
    for (const Case& c :
         {Case{"/from/cli", "/from/env", "/from/cli"}, Case{std::nullopt, "/from/env", "/from/env"},
          Case{std::nullopt, "", sdlFolder}, Case{std::nullopt, nullptr, sdlFolder}}) {
        SCOPED_TRACE(c.expected);
        ScopedEnv env("LOOTLINE_DATA_DIR", c.env);
        EXPECT_EQ(ResolveDataDir(c.cli), c.expected);
        // NamedDataDir answers only when somebody named a folder. For "/from/env" it holds that
        // path, and for the per-app fallback it is nullopt.
        EXPECT_EQ(NamedDataDir(c.cli), c.expected == sdlFolder ? std::nullopt : std::optional(c.expected));
    }
    // The test makes no such folder itself, so falling back has to create it and not just name it.
    EXPECT_TRUE(std::filesystem::is_directory(sdlFolder));
}

// The game names the folder itself rather than load SDL for it; it must be the one SDL names,
// so that a player's save stays where earlier versions kept it.
TEST(UsersAppFolder, IsTheFolderThatSdlNamesAndIsMadeForTheUserAlone) {
    TempDir home;
    struct Case {
        std::string xdg;  // "-": unset
        std::string home;
    };
    for (const Case& c : {Case{home.str() + "/xdg", home.str() + "/h1"}, Case{home.str() + "/xdg2/", "-"},
                          Case{"-", home.str() + "/h2"}, Case{"-", home.str() + "/h3/"}}) {
        SCOPED_TRACE(c.xdg + " " + c.home);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg == "-" ? nullptr : c.xdg.c_str());
        ScopedEnv user("HOME", c.home == "-" ? nullptr : c.home.c_str());
        const std::unique_ptr<char, decltype(&SDL_free)> sdl(SDL_GetPrefPath("lootline", "lootline"),
                                                             &SDL_free);
        ASSERT_TRUE(sdl) << SDL_GetError();
        std::string expected = sdl.get();
        // SDL ends its path with a separator, which UsersAppFolder leaves off.
        expected.pop_back();
        // SDL_GetPrefPath has just created the folder. Without removing it, the checks below would
        // pass even if UsersAppFolder made nothing.
        std::filesystem::remove_all(expected);
        EXPECT_EQ(UsersAppFolder(), expected);
        EXPECT_TRUE(std::filesystem::is_directory(expected));
        // This is mode 0700 compared exactly, so a single permission bit for the group or others
        // fails.
        EXPECT_EQ(std::filesystem::status(expected).permissions(), std::filesystem::perms::owner_all);
    }

    // An empty XDG_DATA_HOME counts as unset, as the XDG rules say.
    ScopedEnv xdg("XDG_DATA_HOME", "");
    ScopedEnv user("HOME", home.str().c_str());
    EXPECT_EQ(UsersAppFolder(), home.str() + "/.local/share/lootline/lootline");
}

TEST(UsersAppFolder, SaysWhyThereIsNone) {
    TempDir dir;
    std::ofstream(dir / "file") << "a file where a folder would go";
    struct Case {
        const char* xdg;
        const char* home;
        std::string message;
    };
    const std::string blocked = (dir / "file").string();
    // The second case points XDG_DATA_HOME at a plain file, so creating "lootline" beneath it
    // fails and the system's reason ends the message.
    for (const Case& c : {Case{nullptr, nullptr,
                               "cannot find a folder for the game's data: neither XDG_DATA_HOME nor HOME "
                               "environment is set"},
                          Case{blocked.c_str(), nullptr,
                               "cannot find a folder for the game's data: Couldn't create directory '" +
                                   blocked + "/lootline': 'Not a directory'"}}) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv user("HOME", c.home);
        try {
            UsersAppFolder();
            ADD_FAILURE() << "named a folder";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace lootline::engine
