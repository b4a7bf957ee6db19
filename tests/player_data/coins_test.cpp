/*
 * Checks the coin wallet through a headless game: each test starts a two-object scene, changes the
 * balance and compares the loaded balance, the raw number in the preferences and the label's text.
 * The raw number is the balance plus an offset, which the tests read from a fresh game instead of
 * naming it. Restarting the same game shows which balances survive a start and which are replaced
 * by the starting coins.
 */
#include "player_data/coins.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data_fixture.h"

namespace lootline::testing {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string WalletScene(std::int32_t startCoins) {
    return R"({"objects": [
        {"name": "Camera", "components": [{"type": "Coins", "coinsText": "Balance", "startCoins": )" +
           std::to_string(startCoins) + R"(}]},
        {"name": "Balance", "components": [{"type": "Text"}]}]})";
}

// The 32-bit value a sum leaves when it wraps modulo 2^32. With an offset of 1, kMax + 1 gives
// kMin. The sum must be made in 64 bits first, since signed 32-bit overflow is undefined.
std::int32_t Wrapped(std::int64_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n)); }

class Wallet : public ::testing::Test {
protected:
    // The wallet's offset, as a first start with nothing to give stores it.
    static std::int32_t StoredOffset() {
        // With no starting coins the balance is 0, so the stored number is the offset itself.
        const SceneFile scene(WalletScene(0));
        TestGame fresh;
        fresh.Start(scene.path());
        fresh.Awaken();
        fresh.Frames(1);
        return fresh.platform().prefs.GetInt("Coins");
    }

    void Launch(std::int32_t startCoins, const std::string& language = "EN") {
        scene = std::make_unique<SceneFile>(WalletScene(startCoins));
        // Set before the start, so that the first label is already written in this language.
        game.services.prefs->SetString("Language", language);
        game.Start(scene->path());
        game.Awaken();
        game.Frames(1);
    }
    void Restart() {
        game.Restart();
        game.Frames(1);
    }

    Coins& coins() { return *game.world->Find("Camera")->GetComponent<Coins>(); }
    std::string label() { return game.world->Find("Balance")->GetComponent<Text>()->text; }
    std::int32_t stored() { return game.platform().prefs.GetInt("Coins"); }

    // Kept in the fixture so that it outlives Launch and is still there for a Restart; declared
    // before the game, so it is destroyed after it.
    std::unique_ptr<SceneFile> scene;
    TestGame game;
};

TEST_F(Wallet, FreshInstallGetsTheStartingBalanceOffsetInTheStore) {
    const std::int32_t sum = StoredOffset();
    Launch(1000);
    EXPECT_EQ(coins().CoinsLoad(), 1000);
    EXPECT_EQ(stored(), Wrapped(std::int64_t{1000} + sum));
    // The offset is read from the wallet's own code, so an offset of 0 would pass the check above;
    // this one rules it out.
    EXPECT_NE(stored(), 1000);
    EXPECT_EQ(label(), "BALANCE: 1000 p");
}

TEST_F(Wallet, RussianLabelKeepsTheLatinSuffix) {
    Launch(1000, "RU");
    EXPECT_EQ(label(), "БАЛАНС: 1000 p");
}

TEST_F(Wallet, StartRepairsOnlyANegativeBalance) {
    const std::int32_t sum = StoredOffset();
    const struct {
        std::int32_t stored;
        std::int32_t after;
    } cases[] = {{-5, 1000}, {kMin, 1000}, {-1, 1000}, {0, 0}, {7, 7}, {kMax, kMax}};
    const SceneFile scene1000(WalletScene(1000));
    for (const auto& c : cases) {
        TestGame run;
        // Seeded before the start, in stored form, so that the wallet finds an existing balance.
        run.services.prefs->SetInt("Coins", Wrapped(std::int64_t{c.stored} + sum));
        run.Start(scene1000.path());
        run.Awaken();
        run.Frames(1);
        EXPECT_EQ(run.world->Find("Camera")->GetComponent<Coins>()->CoinsLoad(), c.after) << c.stored;
        EXPECT_EQ(run.world->Find("Balance")->GetComponent<Text>()->text,
                  "BALANCE: " + std::to_string(c.after) + " p");
    }
}

TEST_F(Wallet, EveryBalanceSurvivesTheOffset) {
    const std::int32_t sum = StoredOffset();
    Launch(0);
    for (const std::int32_t balance : {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax}) {
        // Back to 0 first, so that the next addition gives exactly the balance under test.
        coins().SubtractionCoins(coins().CoinsLoad());
        coins().AddCoins(balance);
        EXPECT_EQ(coins().CoinsLoad(), balance);
        EXPECT_EQ(stored(), Wrapped(std::int64_t{balance} + sum));
        EXPECT_EQ(label(), "BALANCE: " + std::to_string(balance) + " p");
    }
    // The list ends on kMax because a negative last balance would be replaced at this start.
    Restart();
    EXPECT_EQ(coins().CoinsLoad(), kMax);
}

TEST_F(Wallet, AddAndSubtractAreStoredAtOnce) {
    const std::int32_t sum = StoredOffset();
    Launch(100);
    coins().AddCoins(50);
    coins().SubtractionCoins(30);
    EXPECT_EQ(coins().CoinsLoad(), 120);
    EXPECT_EQ(stored(), Wrapped(std::int64_t{120} + sum));
    EXPECT_EQ(label(), "BALANCE: 120 p");

    Restart();
    EXPECT_EQ(coins().CoinsLoad(), 120);
    EXPECT_EQ(label(), "BALANCE: 120 p");
}

TEST_F(Wallet, ChangesStopAtTheLimitsInsteadOfWrapping) {
    Launch(0);
    coins().AddCoins(kMax - 100);
    // kMax - 100 + 250 passes the limit by 150, so the balance stays at kMax.
    coins().AddCoins(250);
    EXPECT_EQ(coins().CoinsLoad(), kMax);
    EXPECT_EQ(label(), "BALANCE: " + std::to_string(kMax) + " p");
    Restart();
    EXPECT_EQ(coins().CoinsLoad(), kMax) << "a wrapped balance would read negative and be reset";

    // From kMax the three steps give 0, then kMin + 1, then stop at kMin.
    coins().SubtractionCoins(kMax);
    coins().SubtractionCoins(kMax);
    coins().SubtractionCoins(kMax);
    EXPECT_EQ(coins().CoinsLoad(), kMin);
    // kMin has no positive counterpart in 32 bits, so negating the amount there and adding it
    // would not reach 0.
    coins().SubtractionCoins(kMin);
    EXPECT_EQ(coins().CoinsLoad(), 0);
}

TEST_F(Wallet, OverdrawStaysUntilTheNextStart) {
    Launch(1000);
    coins().SubtractionCoins(1050);
    EXPECT_EQ(label(), "BALANCE: -50 p");

    Restart();
    EXPECT_EQ(coins().CoinsLoad(), 1000);
    EXPECT_EQ(label(), "BALANCE: 1000 p");
}

TEST_F(Wallet, AddingNothingRefreshesTheLabelInTheNewLanguage) {
    Launch(1000);
    const std::int32_t before = stored();
    game.platform().prefs.SetString("Language", "RU");
    // Changing the language alone leaves the old label; it is rewritten by the next balance
    // change, even one of 0.
    EXPECT_EQ(label(), "BALANCE: 1000 p");

    coins().AddCoins(0);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(label(), "БАЛАНС: 1000 p");
}

}  // namespace
}  // namespace lootline::testing
