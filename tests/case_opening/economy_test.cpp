#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_opening/case_bttn.h"
#include "case_opening/rarity_odds.h"
#include "player_data/items.h"
#include "shell/profil_end_gps.h"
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
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "Case" + std::to_string(i);
        const Object* object = game.world->Find("Canvas/Center/Cases/List/" + name);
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

// A new case unlocks every level or two, up to the last level the thresholds number.
TEST(ShippedEconomy, ACaseUnlocksEveryLevelOrTwoUpToTheTop) {
    TestGame game;
    game.Start(kMainScene);
    game.Awaken();
    const Object* list = game.world->Find("Canvas/Center/Cases/List");
    ASSERT_NE(list, nullptr);
    std::vector<std::int32_t> levels{1};
    for (std::size_t i = 0; i < list->childCount(); ++i)
        levels.push_back(std::max(1, list->child(i).GetComponent<CaseBttn>()->lvlOpenCase));
    std::ranges::sort(levels);
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_LE(levels[i] - levels[i - 1], 2) << "after level " << levels[i - 1];
    const ProfilEndGps* profile = game.world->Find("Camera")->GetComponent<ProfilEndGps>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(levels.back(), static_cast<std::int32_t>(profile->lvlXp.size()));
}

}  // namespace
}  // namespace lootline::testing
