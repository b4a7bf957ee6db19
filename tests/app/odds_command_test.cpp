#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/commands/chi_square.h"
#include "support/run_game.h"

namespace lootline::testing {
namespace {

TEST(ChiSquare, TailMatchesKnownValues) {
    EXPECT_NEAR(UpperGammaQ(1, 2.5), std::exp(-2.5), 1e-12);  // two degrees of freedom: e^(-x/2)
    EXPECT_NEAR(UpperGammaQ(0.5, 3.841 / 2), 0.05, 1e-4);     // one degree, the 5% point
    EXPECT_NEAR(UpperGammaQ(5, 18.307 / 2), 0.05, 1e-4);      // ten degrees, the 5% point
}

TEST(ChiSquare, CountsThatFollowTheirChancesPassAndSkewedOnesDoNot) {
    EXPECT_GT(TestCounts({5010, 2990, 2000}, {0.5, 0.3, 0.2}).pValue, 0.5);
    const ChiSquare skewed = TestCounts({5400, 2600, 2000}, {0.5, 0.3, 0.2});
    EXPECT_EQ(skewed.degreesOfFreedom, 2);
    EXPECT_LT(skewed.pValue, 1e-6);
}

TEST(Odds, EveryCasesChancesAddUpAndItsReturnIsItsValueOverItsPrice) {
    const Finished run = RunGame("odds --format json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = nlohmann::json::parse(run.output);
    ASSERT_EQ(report["cases"].size(), 8u);
    for (const auto& c : report["cases"]) {
        double total = 0, value = 0;
        for (const auto& item : c["items"]) {
            total += item["chance"].get<double>();
            value += item["chance"].get<double>() * item["price"].get<double>();
        }
        EXPECT_NEAR(total, 1.0, 1e-9) << c["name"];
        EXPECT_NEAR(value, c["expectedValue"].get<double>(), 1e-6) << c["name"];
        EXPECT_NEAR(c["returnToPlayer"].get<double>(), value / c["price"].get<double>(), 1e-9) << c["name"];
    }
}

// The game's own draw, run many times, gives each item at its stated chance.
TEST(Odds, TheGamesDrawFollowsTheStatedOdds) {
    const Finished run = RunGame("odds --simulate 40000 --seed 7 --format json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // NOTE: the report is kept in a variable: a range over a member of a temporary outlives it.
    const auto report = nlohmann::json::parse(run.output);
    for (const auto& c : report["cases"]) {
        EXPECT_EQ(c["simulation"]["openings"], 40000);
        EXPECT_GT(c["simulation"]["pValue"].get<double>(), 1e-4) << c["name"];
    }
}

TEST(Odds, OneCaseByName) {
    const Finished run = RunGame("odds --case 'Портовый ящик'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("Dock Crate"), std::string::npos);
    EXPECT_EQ(run.output.find("Lucky Parcel"), std::string::npos);
    EXPECT_EQ(RunGame("odds --case Nothing").exitCode, 2);
}

}  // namespace
}  // namespace lootline::testing
