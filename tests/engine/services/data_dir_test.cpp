#include "engine/services/data_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "../../support/temp_dir.h"
#include "scoped_env.h"

namespace lootline::engine {
namespace {

using lootline::testing::ScopedEnv;
using lootline::testing::TempDir;

TEST(ResolveDataDir, PrefersTheCommandLineThenTheEnvironmentThenTheUsersAppFolder) {
    TempDir home;
    // SDL puts the per-app folder under XDG_DATA_HOME, so the test's folder stays its own.
    ScopedEnv xdg("XDG_DATA_HOME", home.str().c_str());
    const std::string sdlFolder = home.str() + "/lootline/lootline";

    struct Case {
        std::optional<std::string> cli;
        const char* env;
        std::string expected;
    };
    for (const Case& c :
         {Case{"/from/cli", "/from/env", "/from/cli"}, Case{std::nullopt, "/from/env", "/from/env"},
          Case{std::nullopt, "", sdlFolder}, Case{std::nullopt, nullptr, sdlFolder}}) {
        SCOPED_TRACE(c.expected);
        ScopedEnv env("LOOTLINE_DATA_DIR", c.env);
        EXPECT_EQ(ResolveDataDir(c.cli), c.expected);
        EXPECT_EQ(NamedDataDir(c.cli), c.expected == sdlFolder ? std::nullopt : std::optional(c.expected));
    }
    EXPECT_TRUE(std::filesystem::is_directory(sdlFolder));
}

}  // namespace
}  // namespace lootline::engine
