// The shell's designer data in the shipped scene holds what the game relies on.

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "../support/test_game.h"
#include "engine/services/icu_text_case.h"
#include "engine/services/log_level.h"
#include "shell/achievements.h"
#include "shell/advertising.h"
#include "shell/load_app.h"
#include "shell/promokod.h"
#include "shell/settings_games.h"
#include "shell/vote_merket.h"
#include "support/shipped_paths.h"

namespace lootline::testing {
namespace {

// Starts the shipped scene anew for each test, so a test may run frames without disturbing the
// next one.
class ShippedShell : public ::testing::Test {
protected:
    ShippedShell() {
        game.Start(kShippedScene);
        game.Awaken();
    }
    template <class T>
    T& On(const std::string& path) {
        // Find gives a pointer that is dereferenced unchecked: an object missing from the scene
        // crashes the test here instead of failing an expectation.
        return *game.world->Find(path)->GetComponent<T>();
    }
    // Sprite names may hold folders, so "ui/lang/ru" is looked up as ui/lang/ru.png below the
    // sprite folder.
    static bool SpriteExists(const Sprite& sprite) {
        return std::filesystem::exists(std::string(kShippedSprites) + "/" + sprite.name + ".png");
    }

    TestGame game;
};

TEST_F(ShippedShell, TheLoadingScreenHasTipsInBothLanguagesAndLastsAFewSeconds) {
    const LoadApp& loader = On<LoadApp>("Loading");
    EXPECT_GE(loader.tips.size(), 12u);
    std::set<std::string> seen;
    for (const Tips& tip : loader.tips) {
        EXPECT_FALSE(tip.tipsText.empty());
        EXPECT_FALSE(tip.tipsTextEN.empty());
        EXPECT_NE(tip.tipsText, tip.tipsTextEN);
        // insert reports false for a text already in the set, which is how a repeated tip shows.
        EXPECT_TRUE(seen.insert(tip.tipsTextEN).second) << "twice: " << tip.tipsTextEN;
    }
    // The span still to fill, not maxValue alone, is tested, so a bar that starts partly filled
    // counts only the rest.
    const Slider& bar = *loader.progrexSlider;
    EXPECT_GE(bar.maxValue - bar.value, 2);
    EXPECT_LE(bar.maxValue - bar.value, 5);
}

TEST_F(ShippedShell, EveryCodeIsUpperCaseAndNoneIsAKeyTheGameStores) {
    const std::set<std::string> keys = {"Language",    "Coins",           "id",      "xp",     "LVL",
                                        "OpenCaseInt", "OpenRouletteInt", "Name",    "Avatar", "bg",
                                        "sound",       "music",           "idImage", "Vote"};
    const Promokod& promo = On<Promokod>("Canvas/Center/Promo");
    ASSERT_GE(promo.promoCodes.size(), 3u);
    std::set<std::string> codes;
    for (const Codes& code : promo.promoCodes) {
        SCOPED_TRACE(code.kod);
        for (const char* locale : {"en", "ru", "tr"})
            EXPECT_EQ(engine::IcuTextCase(locale).ToUpper(code.kod), code.kod);
        EXPECT_FALSE(keys.contains(code.kod));
        EXPECT_TRUE(codes.insert(code.kod).second);
        EXPECT_GT(code.nagrada, 0);
    }
}

TEST_F(ShippedShell, SettingsHaveTheirPicturesAndAchievementsTheirCounters) {
    const SettingsGames& settings = On<SettingsGames>("Settings");
    EXPECT_GE(settings.bgImage.size(), 4u);
    for (const Sprite& picture : settings.bgImage) EXPECT_TRUE(SpriteExists(picture)) << picture.name;
    // Stops the test on a wrong count, because the two lines below index the list directly.
    ASSERT_EQ(settings.languageSprite.size(), 2u);
    EXPECT_EQ(settings.languageSprite[0].name, "ui/lang/ru");
    EXPECT_EQ(settings.languageSprite[1].name, "ui/lang/en");
    EXPECT_TRUE(On<AudioSource>("Settings").loop);

    // Goals are grouped by counter in sets, so two rows with the same goal count once and the
    // sizes below are numbers of distinct goals.
    std::map<std::string, std::set<std::int32_t>> goals;
    const engine::Node& list = *game.world->Find("Canvas/Center/Achievements/List");
    for (std::size_t i = 0; i < list.childCount(); ++i) {
        const Achievements& row = *list.child(i).GetComponent<Achievements>();
        goals[row.achievementsTeg].insert(row.achievementsNumbers);
        EXPECT_NE(list.child(i).Find("Progress"), nullptr);
    }
    // A counter that no row uses gets an empty set from operator[], and the check then fails with
    // size 0.
    EXPECT_GE(goals["OpenCaseInt"].size(), 3u);
    EXPECT_GE(goals["OpenRouletteInt"].size(), 3u);
}

TEST_F(ShippedShell, AdvertsArePacedByThreeAndTheRatePromptWaitsAFewMinutes) {
    const Advertising& ads = On<Advertising>("Adverts");
    EXPECT_EQ(ads.numberToAdvertising, 3);
    ASSERT_FALSE(ads.myAds.empty());
    EXPECT_TRUE(ads.myAds[0].panelMyAds);
    const VoteMerket& vote = On<VoteMerket>("Adverts");
    EXPECT_GE(vote.timeVote, 120);
    EXPECT_LE(vote.timeVote, 600);
    game.Frames(1);
    // Errors are counted after a frame has run, so those logged by the first update are included
    // as well as those from starting.
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lootline::testing
