// The shipped wheel's odds: what its sectors promise (every colour returns 90% to 100% of the
// stake, and the bet page says so), and what the real turning wheel gives over many spins.

#include "minigames/wheel_odds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/services/seeded_random.h"
#include "minigames/roulette_scene.h"
#include "minigames/wheel_odds_text.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace lootline::testing {
namespace {

const std::string kPage = "Canvas/Center/MiniGamesRoulette";
const std::string kWheelPage = kPage + "/Roulette";
const char* const kColors[] = {"ColorRed", "ColorBlack", "ColorGreen"};

// The same speed and slowdown at every spin, and the rest drawn from a seed.
class OneMotion : public Random {
public:
    std::int32_t IntRange(std::int32_t min, std::int32_t) override { return min; }
    float RealRange(float a, float b) override { return seeded_.RealRange(a, b); }

private:
    engine::SeededRandom seeded_{11};
};

// The shipped roulette page and catalogue on a headless game, the page shown.
class ShippedWheel {
public:
    explicit ShippedWheel(std::uint32_t seed = 1, bool russian = false,
                          std::unique_ptr<Random> random = nullptr) {
        game.services.random = random ? std::move(random) : std::make_unique<engine::SeededRandom>(seed);
        game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/roulette/shipped_page.json");
        if (russian) game.platform().prefs.SetString("Language", "RU");
        game.Awaken();
        game.Frames(1);
    }

    Object& At(const std::string& path) { return *game.world->Find(path); }
    std::vector<WheelSector> sectors() { return SectorsOf(At(kWheelPage + "/Wheel")); }

    // One whole spin of one owned item staked on `color`, frame by frame until the wheel
    // stands; the name of the sector that settled it.
    std::string Spin(const std::string& color) {
        WriteText(game.dataDir() + "/Date.xml", "<root><InventoryDrop id=\"7\" idItems=\"0\" /></root>");
        Roulette& bet = *At(kPage).GetComponent<Roulette>();
        bet.choiceColor = At(kPage + "/Choice/Colors/" + color).ref();
        bet.idSaveItems = 7;
        bet.idItems = 0;
        // The wheel page shown afresh, as every bet shows it.
        At(kWheelPage).SetActive(false);
        At(kWheelPage).SetActive(true);
        game.Frames(1);
        game.world->Press(*At(kWheelPage + "/Spin").GetComponent<Button>());
        Twich& wheel = *At(kWheelPage + "/Wheel").GetComponent<Twich>();
        for (int frame = 0; wheel.twich && frame < 20 * 60; ++frame) game.Frames(1);
        EXPECT_FALSE(wheel.twich);
        Arrow& pointer = *At(kWheelPage + "/Pointer").GetComponent<Arrow>();
        // What the player sees: the tip over the sector that settled the spin.
        const Collider2D* under = game.platform().physics.OverlapPoint(pointer.gameObject().worldPosition());
        EXPECT_TRUE(under && pointer.color && under->gameObject().name() == pointer.color->name());
        return pointer.color ? pointer.color->name() : "";
    }

    TestGame game;
};

TEST(WheelOdds, EveryColorReturnsNinetyToAHundredPercentOfTheStake) {
    ShippedWheel wheel;
    const auto sectors = wheel.sectors();
    double circle = 0;
    for (const WheelSector& s : sectors) circle += s.degrees;
    EXPECT_NEAR(circle, 360, 0.01) << "the sectors cover the pointer's whole path";
    for (const char* color : kColors) {
        SCOPED_TRACE(color);
        EXPECT_GE(ReturnOf(sectors, color), 0.90);
        EXPECT_LE(ReturnOf(sectors, color), 1.00);
    }
    EXPECT_NEAR(ShareOf(sectors, "ColorGreen"), 3.4 / 360, 1e-5);
    EXPECT_EQ(PayoutOf("ColorGreen"), 100);
    EXPECT_EQ(PayoutOf("ColorRed"), 2);
    EXPECT_EQ(WinAmount(25'000'000, "ColorGreen"), 2'500'000'000);
}

TEST(WheelOdds, TheBetPageShowsEachColorsShareAndPayout) {
    for (const bool russian : {false, true}) {
        ShippedWheel wheel(1, russian);
        auto odds = [&](const char* color) {
            return wheel.At(kPage + "/Choice/Colors/" + color + "/Odds").GetComponent<Text>()->text;
        };
        EXPECT_EQ(odds("ColorRed"), russian ? "49,5% · выплата ×2" : "49.5% · pays ×2");
        EXPECT_EQ(odds("ColorBlack"), russian ? "49,5% · выплата ×2" : "49.5% · pays ×2");
        EXPECT_EQ(odds("ColorGreen"), russian ? "0,9% · выплата ×100" : "0.9% · pays ×100");
    }
}

// Many spins of the real wheel, turning frame by frame, from a few fixed seeds: each colour
// comes up about as often as its share of the circle, within four standard errors.
TEST(WheelOdds, TheTurningWheelLandsOnEachColorAsOftenAsItsShare) {
    constexpr int kSeeds = 4, kSpinsPerSeed = 75;
    std::map<std::string, int> landed;
    std::vector<WheelSector> sectors;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        ShippedWheel wheel(seed);
        sectors = wheel.sectors();
        for (int spin = 0; spin < kSpinsPerSeed; ++spin) ++landed[wheel.Spin(kColors[spin % 3])];
    }
    const double n = kSeeds * kSpinsPerSeed;
    for (const char* color : kColors) {
        const double share = ShareOf(sectors, color);
        const double error = std::sqrt(share * (1 - share) / n);
        EXPECT_NEAR(landed[color] / n, share, 4 * error) << color << ": " << landed[color] << " of " << n;
    }
    EXPECT_EQ(landed[""], 0);
}

// The speed and the slowdown are whole numbers, so from an angle the player has seen they could
// reach a few thousand stops only. Spun from the same angle with the same motion, the wheel
// still stops anywhere: where it starts is its own.
TEST(WheelOdds, FromOneRestAngleTheSameMotionStopsAnywhere) {
    ShippedWheel wheel(1, false, std::make_unique<OneMotion>());
    Object& disc = wheel.At(kWheelPage + "/Wheel");
    std::set<std::string> landed;
    std::set<float> stops;
    for (int spin = 0; spin < 12; ++spin) {
        disc.rect().rotation = 0;
        landed.insert(wheel.Spin("ColorRed"));
        stops.insert(disc.rect().rotation);
    }
    EXPECT_EQ(stops.size(), 12u);
    EXPECT_TRUE(landed.contains("ColorRed") && landed.contains("ColorBlack"));
}

}  // namespace
}  // namespace lootline::testing
