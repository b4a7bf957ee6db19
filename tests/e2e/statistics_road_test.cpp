// The statistics page after the demo's openings, reached from the menu as a player reaches it:
// the ledger rows that the case road writes name their case.

#include <gtest/gtest.h>
#include <string>

#include "player_data/player_data_fixture.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

TEST(StatisticsRoad, TheDemosOpeningsShowOnThePageFromTheMenu) {
    TempDir dir, scripts;
    const std::string data = " --data-dir '" + dir.str() + "'";
    const Finished demo = RunGame("--headless" + data + " --script '" + kDemoScript + "'");
    ASSERT_EQ(demo.exitCode, 0) << demo.output;
    const std::string script = scripts.str() + "/statistics.txt";
    WriteText(script,
              "set pref Language string EN\n"
              "tap Canvas/NavBar/Menu\n"
              "tap Canvas/Center/Menu/Card/Statistics\n"
              "frames 1\n"
              "expect text Canvas/Title STATISTICS\n"
              "expect text Canvas/Center/Statistics/Summary/Opened \"Cases opened: 4\"\n"
              "expect text Canvas/Center/Statistics/Summary/Spent \"Spent on cases: 3200 p\"\n"
              "expect text Canvas/Center/Statistics/PerCase \"Dock Crate × 4\"\n"
              "expect children Canvas/Center/Statistics/Drops/Content 4\n"
              "expect active Canvas/Center/Statistics/Empty false\n");
    const Finished run = RunGame("--headless" + data + " --script '" + script + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace lootline::testing
