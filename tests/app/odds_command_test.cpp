#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/commands/chi_square.h"
#include "support/designed_odds.h"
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

// The stated odds of every case give each rarity its designed chance, and the game's own draw,
// run many times, gives each item at its stated chance and each rarity at its designed one.
TEST(Odds, TheStatedOddsAreTheDesignedOnesAndTheGamesDrawFollowsThem) {
    const Finished run = RunGame("odds --only cases --simulate 40000 --seed 7 --format json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // NOTE: the report is kept in a variable: a range over a member of a temporary outlives it.
    const auto report = nlohmann::json::parse(run.output);
    ASSERT_EQ(report["cases"].size(), 8u);
    for (const auto& c : report["cases"]) {
        EXPECT_EQ(c["simulation"]["openings"], 40000);
        EXPECT_GT(c["simulation"]["pValue"].get<double>(), 1e-4) << c["name"];
        std::map<std::string, double> stated;
        std::map<std::string, std::int64_t> observed;
        for (const auto& item : c["items"]) {
            stated[item["rarity"]] += item["chance"].get<double>();
            observed[item["rarity"]] += item["observed"].get<std::int64_t>();
        }
        ASSERT_EQ(stated.size(), kDesignedRarities.size()) << c["name"];
        std::vector<std::int64_t> counts;
        std::vector<double> chances;
        for (const DesignedRarity& designed : kDesignedRarities) {
            const std::string name(designed.name);
            EXPECT_NEAR(stated[name], designed.inThousand / 1000.0, 1e-9) << c["name"] << " " << name;
            counts.push_back(observed[name]);
            chances.push_back(designed.inThousand / 1000.0);
        }
        EXPECT_GT(TestCounts(counts, chances).pValue, 1e-4) << c["name"];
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

namespace lootline::testing {
namespace {

// Every recipe's bands cover the totals from 1 without a gap, each at its shown chance and
// the share of the rolls that succeed at it; the cheapest target reaches the cap at 60.
TEST(Odds, EveryRecipesChanceAtEveryTotalAsTheGameRollsIt) {
    const Finished run = RunGame("odds --format json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = nlohmann::json::parse(run.output);
    ASSERT_EQ(report["crafting"].size(), 10u);
    for (const auto& recipe : report["crafting"]) {
        std::int64_t next = 1;
        for (const auto& band : recipe["bands"]) {
            EXPECT_EQ(band["fromTotal"], next) << recipe["object"];
            next = band["toTotal"].get<std::int64_t>() + 1;
            const int chance = band["shownChance"];
            EXPECT_NEAR(band["successProbability"].get<double>(), (100 * chance + 1) / 10000.0, 1e-12);
        }
        EXPECT_EQ(recipe["bands"].back()["shownChance"], 60) << recipe["object"];
    }
    const auto& cheapest = report["crafting"][0];
    EXPECT_EQ(cheapest["targetPrice"], 160);
    EXPECT_EQ(
        cheapest["bands"][59],
        (nlohmann::json{
            {"fromTotal", 60}, {"toTotal", 300000}, {"shownChance", 60}, {"successProbability", 0.6001}}));
}

// Near 1000: three of an item of 320, the dearer side 961 to 1440, the cheaper 481 to 960.
TEST(Odds, TheContractSidesAndWindowsAndTheWheelsColors) {
    const Finished run = RunGame("odds --format json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = nlohmann::json::parse(run.output);
    const auto& contract = report["contract"];
    EXPECT_EQ(contract["amount"], 960);
    EXPECT_EQ(contract["sides"][0]["side"], "dearer");
    EXPECT_NEAR(contract["sides"][0]["chance"].get<double>(), 0.501, 1e-12);
    EXPECT_EQ(contract["sides"][0]["fromPrice"], 961);
    EXPECT_EQ(contract["sides"][0]["toPrice"], 1440);
    EXPECT_EQ(contract["sides"][0]["candidates"], (nlohmann::json{41, 42, 43}));
    EXPECT_NEAR(contract["sides"][1]["chance"].get<double>(), 0.499, 1e-12);
    EXPECT_EQ(contract["sides"][1]["fromPrice"], 481);
    EXPECT_EQ(contract["sides"][1]["toPrice"], 960);

    double circle = 0;
    for (const auto& color : report["wheel"]) {
        circle += color["share"].get<double>();
        EXPECT_NEAR(color["returnToPlayer"].get<double>(),
                    color["share"].get<double>() * color["payout"].get<double>(), 1e-12);
    }
    EXPECT_NEAR(circle, 1.0, 1e-9);
    EXPECT_EQ(report["wheel"].back(),
              (nlohmann::json{{"colour", "ColorGreen"},
                              {"payout", 100},
                              {"share", report["wheel"].back()["share"]},
                              {"returnToPlayer", report["wheel"].back()["returnToPlayer"]}}));
}

// Crafts and contracts run through the pages' own code: every outcome comes at its chance.
TEST(Odds, TheGamesCraftsAndContractsFollowTheirStatedOdds) {
    const Finished run = RunGame("odds --only crafting --simulate 200 --seed 3 --format json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = nlohmann::json::parse(run.output);
    EXPECT_FALSE(report.contains("cases"));
    std::vector<nlohmann::json> simulations;
    for (const auto& recipe : report["crafting"]) simulations.push_back(recipe["simulation"]);
    const Finished contracts =
        RunGame("odds --only contracts --amount 2000 --simulate 1000 --seed 3 --format json");
    ASSERT_EQ(contracts.exitCode, 0) << contracts.output;
    simulations.push_back(nlohmann::json::parse(contracts.output)["contract"]["simulation"]);
    for (const auto& sim : simulations) {
        std::int64_t total = 0;
        for (const auto& outcome : sim["outcomes"]) total += outcome["observed"].get<std::int64_t>();
        EXPECT_EQ(total, &sim == &simulations.back() ? 1000 : 200);
        EXPECT_GT(sim["pValue"].get<double>(), 1e-4);
    }
}

// The real wheel, each spin from the angle the scene gives it, lands on each colour at its share;
// and a spin on no colour of the bet page is a departure however few there are.
TEST(Odds, TheWheelSpunFromOneRestAngleLandsOnEachColourAtItsShare) {
    const Finished run = RunGame("odds --only wheel --simulate 4000 --seed 5 --format json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = nlohmann::json::parse(run.output);
    const auto& spins = report["wheelSimulation"];
    ASSERT_EQ(spins["outcomes"].size(), 4u);
    std::int64_t total = 0;
    for (const auto& outcome : spins["outcomes"]) total += outcome["observed"].get<std::int64_t>();
    EXPECT_EQ(total, 4000);
    EXPECT_EQ(spins["outcomes"].back()["observed"], 0) << "every spin named a colour";
    EXPECT_EQ(spins["degreesOfFreedom"], 2);
    EXPECT_GT(spins["pValue"].get<double>(), 1e-4);
    EXPECT_EQ(TestCounts({10, 10, 1}, {0.5, 0.5, 0}).pValue, 0);
}

TEST(Odds, CsvHasATableForEachGame) {
    const Finished run = RunGame("odds --format csv");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* header : {"case,object,casePrice,", "\nrecipe,target,targetPrice,fromTotal,",
                               "\ncontractAmount,side,sideChance,", "\ncolour,share,payout,returnToPlayer\n"})
        EXPECT_NE(run.output.find(header), std::string::npos) << header;
}

}  // namespace
}  // namespace lootline::testing
