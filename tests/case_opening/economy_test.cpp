#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_opening/case_bttn.h"
#include "case_opening/rarity_odds.h"
#include "player_data/items.h"
#include "support/designed_odds.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kMainScene = kShippedScene;

// Every roll of 0 to 999 picks the rarity the design gives it, and each rarity's chance is its
// share of the thousand rolls.
TEST(RarityOdds, EveryRollPicksTheDesignedRarity) {
    ASSERT_EQ(kRarityCount, kDesignedRarities.size());
    std::int32_t roll = 0;
    for (std::size_t i = 0; i < kRarityCount; ++i) {
        const DesignedRarity& designed = kDesignedRarities[i];
        EXPECT_EQ(kRarityOdds[i].name, designed.name);
        EXPECT_DOUBLE_EQ(RarityChance(i), designed.inThousand / 1000.0) << designed.name;
        const std::int32_t first = roll;
        for (; roll <= designed.lastRoll; ++roll) ASSERT_EQ(RarityOfRoll(roll), i) << "roll " << roll;
        EXPECT_EQ(roll - first, designed.inThousand) << designed.name;
    }
    EXPECT_EQ(roll, kRolls);
}

// Every shipped case gives back, on average, between 85% and 100% of its price when its
// item is sold, and a case that unlocks later never gives back less than an earlier one.
TEST(ShippedEconomy, EveryCaseReturnsMostOfItsPriceAndDearerCasesReturnMore) {
    TestGame game;
    game.Start(kMainScene);
    game.Awaken();
    const Items& catalogue = FindCatalogue(game.platform());
    std::vector<const CaseBttn*> cases;
    for (const char* name : {"Case1", "Case2", "Case3", "Case4", "Case5", "Case6", "Case7", "Case8"}) {
        const Object* object = game.world->Find(std::string("Canvas/Center/Cases/List/") + name);
        ASSERT_NE(object, nullptr) << name;
        cases.push_back(object->GetComponent<CaseBttn>());
    }
    std::ranges::stable_sort(cases, {}, &CaseBttn::lvlOpenCase);
    double lastReturn = 0;
    for (const CaseBttn* c : cases) {
        const double rtp = ExpectedSaleValue(PoolsOf(c->itemsCase, catalogue), catalogue) / c->pricentCase;
        EXPECT_GE(rtp, 0.85) << c->nameCaseEN;
        EXPECT_LE(rtp, 1.00) << c->nameCaseEN;
        EXPECT_GE(rtp, lastReturn) << c->nameCaseEN << " returns less than a case that unlocks earlier";
        lastReturn = rtp;
    }
}

}  // namespace
}  // namespace lootline::testing
