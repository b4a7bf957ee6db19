#include <gtest/gtest.h>

#include "minigames/contract_odds.h"
#include "minigames/craft_chance.h"
#include "player_data/items.h"

namespace lootline::testing {
namespace {

TEST(ContractOdds, TheDearerSideTakes501RollsIn1000) { EXPECT_DOUBLE_EQ(DearerSideChance(), 0.501); }

TEST(ContractOdds, TheAmountsWhoseWindowHoldsNoItemComeAsRuns) {
    Items catalogue;
    for (const std::int32_t price : {600, 1000, 2000}) catalogue.item.push_back({{}, price, {}, {}, {}});
    // Dearer, (a, 1.5a]: 600 is found up to 599, 1000 from 667 to 999, 2000 from 1334 to 1999.
    const auto dearer = AmountsWithEmptySide(catalogue, true);
    ASSERT_EQ(dearer.size(), 3u);
    EXPECT_EQ(dearer[0].from, 600);
    EXPECT_EQ(dearer[0].to, 666);
    EXPECT_EQ(dearer[1].from, 1000);
    EXPECT_EQ(dearer[1].to, 1333);
    EXPECT_EQ(dearer[2].from, 2000);
    EXPECT_EQ(dearer[2].to, kMostContractAmount);
    // Cheaper, (a - a/2 rounded down, a]: at 1999 the window is (1000, 1999], which holds
    // neither 1000 nor 2000, and at 3999 it is (2000, 3999].
    const auto cheaper = AmountsWithEmptySide(catalogue, false);
    ASSERT_EQ(cheaper.size(), 3u);
    EXPECT_EQ(cheaper[0].from, 501);
    EXPECT_EQ(cheaper[0].to, 599);
    EXPECT_EQ(cheaper[1].from, 1999);
    EXPECT_EQ(cheaper[1].to, 1999);
    EXPECT_EQ(cheaper[2].from, 3999);
    EXPECT_EQ(CandidatesOf(catalogue, WindowOf(1200, false)), (std::vector<std::int32_t>{1}));
}

TEST(CraftChance, TheRollsThatSucceedAreCountedAsTheGameRollsThem) {
    EXPECT_EQ(SucceedingCraftRolls(60), 6001);
    EXPECT_EQ(SucceedingCraftRolls(1), 101);
    EXPECT_EQ(SucceedingCraftRolls(0), 1);
}

// A target of 3000 has 30 hundreds: chance 1 up to 59, c from 30c to 30c + 29, 60 from 1800.
TEST(CraftChance, TheBandsOfTotalsFollowTheChance) {
    const auto bands = CraftChanceBands(3000, 5000);
    ASSERT_EQ(bands.size(), 60u);
    EXPECT_EQ(bands[0].fromTotal, 1);
    EXPECT_EQ(bands[0].toTotal, 59);
    EXPECT_EQ(bands[0].chance, 1);
    EXPECT_EQ(bands[1].fromTotal, 60);
    EXPECT_EQ(bands[1].chance, 2);
    EXPECT_EQ(bands[59].fromTotal, 1800);
    EXPECT_EQ(bands[59].toTotal, 5000);
    const auto cheap = CraftChanceBands(99, 500);
    ASSERT_EQ(cheap.size(), 1u);
    EXPECT_EQ(cheap[0].chance, 1);
}

}  // namespace
}  // namespace lootline::testing
