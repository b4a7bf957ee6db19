/*
 * Checks the order in which the assets folder is searched for and what is said when none is found.
 * Each test passes FindAssetsDir or AssetsDirIfAny a variable's value, a program path and a
 * working folder, all set inside a temporary tree.
 */
#include "app/asset_paths.h"

#include <gtest/gtest.h>

#include "../support/temp_dir.h"

namespace lootline {
namespace {

namespace fs = std::filesystem;

class AssetPathsTest : public ::testing::Test {
protected:
    // "install" has assets beside its bin folder, "work" has them directly inside, and "empty" has
    // none.
    AssetPathsTest() {
        fs::create_directories(dir / "install" / "bin");
        fs::create_directories(dir / "install" / "assets");
        fs::create_directories(dir / "work" / "assets");
        fs::create_directories(dir / "empty");
    }
    // Turns a result or an error into one string to compare; the "found " prefix keeps a returned
    // path from passing for a message.
    std::string Outcome(const AssetSearch& search) {
        try {
            return "found " + FindAssetsDir(search).string();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
    }

    testing::TempDir dir;
};

TEST_F(AssetPathsTest, PrefersTheVariableThenTheExecutablesFolderThenTheWorkingDir) {
    const fs::path exe = dir / "install" / "bin" / "lootline";
    // The variable names the assets folder itself, so "work" comes back without "assets" added. In
    // the next check work/assets exists too, which shows that the program's folder comes first.
    EXPECT_EQ(FindAssetsDir({(dir / "work").string(), exe, dir / "empty"}), dir / "work");
    EXPECT_EQ(FindAssetsDir({std::nullopt, exe, dir / "work"}), dir / "install" / "assets");
    EXPECT_EQ(FindAssetsDir({std::nullopt, dir / "empty" / "lootline", dir / "work"}),
              dir / "work" / "assets");
    EXPECT_EQ(DefaultScene(dir / "work" / "assets"), dir / "work" / "assets" / "scenes" / "main.json");
}

// An installed game takes its own data, even when run from inside a source tree.
TEST_F(AssetPathsTest, AnInstalledProgramFindsTheDataInstalledWithIt) {
    const fs::path installed = (dir / "prefix" / "bin" / InstalledAssetsFromProgram()).lexically_normal();
    fs::create_directories(dir / "prefix" / "bin");
    fs::create_directories(installed);
    // Further candidates exist here and under "work", yet the installed path must be the answer.
    fs::create_directories(dir / "prefix" / "assets");
    EXPECT_EQ(FindAssetsDir({std::nullopt, dir / "prefix" / "bin" / "lootline", dir / "work"}), installed);
}

TEST_F(AssetPathsTest, SaysWhereItLookedWhenThereAreNone) {
    const std::string missing = (dir / "nowhere").string();
    // The program path alone would lead to install/assets, so this shows that a wrong variable is
    // an error and not passed over.
    EXPECT_EQ(Outcome({missing, dir / "install" / "bin" / "lootline", dir / "work"}),
              "LOOTLINE_ASSETS is " + missing + ", which is not a folder");
    EXPECT_EQ(Outcome({std::nullopt, dir / "empty" / "lootline", dir / "empty"}),
              "cannot find the game's assets in " +
                  (dir / "empty" / InstalledAssetsFromProgram()).lexically_normal().string() + " or " +
                  (dir / "assets").string() + " or " + (dir / "empty" / "assets").string() +
                  "; set LOOTLINE_ASSETS or pass --scene");
}

// A run that names its scene goes on without an assets folder; only "assets:" names need one.
TEST_F(AssetPathsTest, ARunWithItsOwnSceneTakesTheFolderIfThereIsOne) {
    EXPECT_EQ(AssetsDirIfAny({std::nullopt, dir / "install" / "bin" / "lootline", dir / "empty"}),
              dir / "install" / "assets");
    // The same search that throws above gives an empty path here.
    EXPECT_EQ(AssetsDirIfAny({std::nullopt, dir / "empty" / "lootline", dir / "empty"}), fs::path());
}

}  // namespace
}  // namespace lootline
