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

// After the mini-games' demo (a contract of three items worth 2205, a craft of five worth 1040,
// one spin), the page's other view and `lootline audit` count each game.
TEST(StatisticsRoad, EveryGameIsCountedOnThePageAndByTheAudit) {
    TempDir dir, scripts;
    const std::string data = " --data-dir '" + dir.str() + "'";
    const Finished imported = RunGame(std::string("import '") + kMinigamesDemoSave + "'" + data);
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    const Finished demo = RunGame("--headless" + data + " --script '" + kMinigamesDemoScript + "'");
    ASSERT_EQ(demo.exitCode, 0) << demo.output;
    const std::string rows = "Canvas/Center/Statistics/Games/Rows/";
    const std::string script = scripts.str() + "/games.txt";
    WriteText(script,
              "set pref Language string EN\n"
              "tap Canvas/NavBar/Menu\n"
              "tap Canvas/Center/Menu/Card/Statistics\n"
              "frames 1\n"
              "expect active Canvas/Center/Statistics/Games false\n"
              "tap Canvas/Center/Statistics/Tabs/Games\n"
              "frames 1\n"
              "expect active Canvas/Center/Statistics/Drops false\n"
              "expect text " +
                  rows +
                  "Cases/Name \"Cases × 0\"\n"
                  "expect text " +
                  rows +
                  "Cases/Best —\n"
                  "expect text " +
                  rows +
                  "Contracts/Name \"Contracts × 1\"\n"
                  "expect text " +
                  rows +
                  "Contracts/In \"2205 p\"\n"
                  "expect text " +
                  rows +
                  "Crafts/Name \"Crafts × 1\"\n"
                  "expect text " +
                  rows +
                  "Crafts/In \"1040 p\"\n"
                  "expect text " +
                  rows +
                  "Wheel/Name \"Wheel × 1\"\n"
                  "tap Canvas/Center/Statistics/Tabs/Drops\n"
                  "frames 1\n"
                  "expect active Canvas/Center/Statistics/Games false\n");
    const Finished run = RunGame("--headless" + data + " --script '" + script + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;

    const Finished audit = RunGame("audit" + data);
    EXPECT_EQ(audit.exitCode, 0) << audit.output;
    for (const char* line :
         {"cases: 0 played, in 0 p, out 0 p, net 0 p, best 0 p;", "\ncontracts: 1 played, in 2205 p,",
          "\ncrafts: 1 played, in 1040 p,", "\nwheel: 1 played,", "\nsales: 0, 0 p\n"})
        EXPECT_NE(audit.output.find(line), std::string::npos) << line << "\n" << audit.output;
}

}  // namespace
}  // namespace lootline::testing
