// The wheel page: the spin spends the bet item, counts and awards; the wheel turns, slows and
// settles by the sector the pointer names; the page's controls follow the spin. And the
// faults the wheel guards against: a spin of an item no longer owned, a stop with no contact,
// a win beyond 32 bits, and a spin left while the wheel turns.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/services/capturing_log.h"
#include "engine/services/fixed_clock.h"
#include "minigames/roulette_scene.h"
#include "platform/physics.h"

namespace lootline::testing {
namespace {

using S = RouletteScene;
using engine::LogLevel;

const std::vector<Owned> kThree = {{2, kAxe}, {3, kBow}, {4, kCrown}};

TEST(RouletteSpin, SpendsTheItemCountsAwardsAndLocksThePage) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorRed", 1);
    scene.Tap(S::kWheelPage + "/Spin");
    EXPECT_EQ(scene.Inventory(), (std::vector<Owned>{{2, kAxe}, {4, kCrown}})) << "spent at once";
    EXPECT_TRUE(scene.wheel().twich);
    EXPECT_EQ(scene.prefs().GetInt("OpenRouletteInt"), 1);
    EXPECT_GE(scene.prefs().GetInt("xp"), 1);
    EXPECT_LE(scene.prefs().GetInt("xp"), 19);
    for (const char* control : {"/Back", "/Close", "/Spin"})
        EXPECT_FALSE(scene.Interactable(S::kWheelPage + control));
    EXPECT_FALSE(scene.Interactable("Canvas/Leave")) << "the page cannot be left while the wheel turns";

    const float before = scene.wheelObject().rect().rotation;
    const float speed = scene.wheel().scrollSpeed;
    scene.game.Frames(1);
    EXPECT_FLOAT_EQ(scene.wheelObject().rect().rotation, before + speed / 60)
        << "counter-clockwise, at the old speed";
    EXPECT_FLOAT_EQ(scene.wheel().scrollSpeed, speed - scene.wheel().velocity / 60);
}

TEST(RouletteSpin, SuccessiveSpinsCountOneTwoThree) {
    RouletteScene scene(kThree);
    for (int spin = 1; spin <= 3; ++spin) {
        scene.Show();
        scene.Bet("ColorRed", 0);
        scene.SpinAndStop();
        EXPECT_EQ(scene.prefs().GetInt("OpenRouletteInt"), spin);
        scene.Hide();
    }
    EXPECT_TRUE(scene.Inventory().empty());
}

TEST(RouletteSpin, TheWheelDrawsItsSpeedEachTimeItShows) {
    for (int shown = 0; shown < 20; ++shown) {
        RouletteScene scene(kThree);
        scene.Show();
        scene.Bet("ColorRed", 0);
        const float speed = scene.wheel().scrollSpeed, velocity = scene.wheel().velocity;
        EXPECT_EQ(speed, static_cast<int>(speed));
        EXPECT_GE(speed, 350);
        EXPECT_LT(speed, 500);
        EXPECT_EQ(velocity, static_cast<int>(velocity));
        EXPECT_GE(velocity, 30);
        EXPECT_LT(velocity, 80);
    }
}

TEST(RouletteSpin, AFrameOfNoTimeNeitherTurnsNorSlows) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorRed", 0);
    scene.Tap(S::kWheelPage + "/Spin");
    dynamic_cast<engine::FixedClock&>(scene.game.platform().time).SetFrameLength(0);
    const float rotation = scene.wheelObject().rect().rotation, speed = scene.wheel().scrollSpeed;
    scene.game.Frames(3);
    EXPECT_EQ(scene.wheelObject().rect().rotation, rotation);
    EXPECT_EQ(scene.wheel().scrollSpeed, speed);
    EXPECT_TRUE(scene.wheel().twich);
}

struct SettleCase {
    const char* name;
    const char* color;  // bet on
    Quarter stop;
    bool russian;
    const char* headline;
    const char* credit;  // empty: the credit line stays hidden
    int balance;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class RouletteSettle : public ::testing::TestWithParam<SettleCase> {};

// The axe, priced 150, is the stake; the balance starts at 1000. The colour objects of the bet
// page and the sectors are different objects: they match by name.
TEST_P(RouletteSettle, TheSectorAtThePointerDecides) {
    const SettleCase& c = GetParam();
    RouletteScene scene(kThree, c.russian);
    scene.Show();
    scene.Bet(c.color, 0);
    scene.Face(c.stop);
    scene.SpinAndStop();
    ASSERT_FALSE(scene.wheel().twich) << "stopped";
    EXPECT_EQ(scene.arrow().color->name(), c.stop.name);
    const bool won = std::string(c.credit) != "";
    Text& headline = scene.Label(S::kWheelPage + "/Headline");
    Text& credit = scene.Label(S::kWheelPage + "/Credit");
    EXPECT_TRUE(headline.gameObject().activeSelf());
    EXPECT_EQ(headline.text, c.headline);
    EXPECT_EQ(headline.color, won ? (Color{0, 1, 0, 1}) : (Color{1, 0, 0, 1}));
    EXPECT_EQ(credit.gameObject().activeSelf(), won);
    if (won) {
        EXPECT_EQ(credit.text, c.credit);
        EXPECT_EQ(credit.color, (Color{0, 1, 0, 1}));
    }
    EXPECT_EQ(scene.coins().CoinsLoad(), c.balance);
    EXPECT_EQ(scene.Inventory(), (std::vector<Owned>{{3, kBow}, {4, kCrown}}))
        << "a win does not return the item";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteSettle,
    ::testing::Values(SettleCase{"GreenWinRussian", "ColorGreen", kGreenTop, true, "вы выиграли",
                                 "вам зачислено 15000 р", 16000},
                      SettleCase{"GreenWinEnglish", "ColorGreen", kGreenTop, false, "you win",
                                 "you enrolled 15000 р", 16000},
                      SettleCase{"RedWinPaysTwice", "ColorRed", kRedLeft, false, "you win",
                                 "you enrolled 300 р", 1300},
                      SettleCase{"BlackWinPaysTwice", "ColorBlack", kBlackBottom, false, "you win",
                                 "you enrolled 300 р", 1300},
                      SettleCase{"LossEnglish", "ColorRed", kBlackBottom, false, "you lost", "", 1000},
                      SettleCase{"LossRussian", "ColorBlack", kGreenTop, true, "вы проиграли", "", 1000}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RouletteSettle, AfterTheStopTheResultShowsAndTheResetRestoresThePage) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorRed", 0);
    scene.SpinAndStop();
    EXPECT_TRUE(scene.Shown(S::kWheelPage + "/Again"));
    EXPECT_FALSE(scene.Shown(S::kWheelPage + "/Spin"));
    EXPECT_TRUE(scene.Interactable(S::kWheelPage + "/Spin"));
    EXPECT_FALSE(scene.Interactable(S::kWheelPage + "/Back")) << "until the reset";
    EXPECT_TRUE(scene.Interactable("Canvas/Leave")) << "the page may be left once the wheel stands";
    const float stoppedAt = scene.wheelObject().rect().rotation;
    scene.game.Frames(5);
    EXPECT_EQ(scene.wheelObject().rect().rotation, stoppedAt) << "it stays where it stopped";

    scene.Hide();
    scene.Show();
    for (const char* control : {"/Back", "/Close"}) EXPECT_TRUE(scene.Interactable(S::kWheelPage + control));
    for (const char* entry : {"/Again", "/Headline", "/Credit"})
        EXPECT_FALSE(scene.At(S::kWheelPage + entry).activeSelf());
    EXPECT_TRUE(scene.At(S::kWheelPage + "/Spin").activeSelf());
    EXPECT_TRUE(scene.Shown(S::kPage + "/Choice"));
}

TEST(RoulettePointer, TheFirstContactIsSilentAndEveryLaterOneTicks) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorRed", 0);
    EXPECT_EQ(scene.arrow().i, 1);
    // The wheel shows at an angle of its own: the first contact is the sector under the tip.
    const std::string first = scene.arrow().color->name();
    EXPECT_EQ(first, scene.arrow().SectorUnderTip()->name());
    EXPECT_EQ(scene.Ticks(), 0);
    std::vector<Quarter> others;
    for (const Quarter& q : {kGreenTop, kRedLeft, kBlackBottom})
        if (q.name != first) others.push_back(q);
    for (const Quarter& q : others) scene.Face(q);
    EXPECT_EQ(scene.Ticks(), 2);
    EXPECT_EQ(scene.arrow().i, 3);
    EXPECT_EQ(scene.arrow().color->name(), others.back().name);

    // Hidden, it forgets; shown again, its first contact is silent once more.
    scene.Hide();
    EXPECT_EQ(scene.arrow().i, 0);
    EXPECT_FALSE(scene.arrow().color);
    scene.Show();
    scene.Bet("ColorRed", 0);
    // A pointer that shows over the line between two sectors touches both, and ticks for one.
    EXPECT_EQ(scene.Ticks(), 2 + scene.arrow().i - 1);
}

// Headless, the ticks of thousands of spins are not all remembered: the latest are.
TEST(RoulettePointer, AHeadlessRunRemembersTheLatestTicksOnly) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.audio().Clear();
    AudioSource& tick = *scene.At(S::kWheelPage + "/Pointer").GetComponent<AudioSource>();
    for (int i = 0; i < 50'000; ++i) scene.audio().Play(tick);
    EXPECT_GE(scene.audio().played().size(), engine::RecordingAudio::kKept);
    EXPECT_LE(scene.audio().played().size(), 2 * engine::RecordingAudio::kKept);
    EXPECT_EQ(scene.audio().played().back().object, "Pointer");
}

// A whole spin at 1/60 s frames takes speed / deceleration seconds, give or take a frame, and
// settles in the frame after.
TEST(RouletteSpin, AWholeSpinStopsAfterSpeedOverDecelerationSeconds) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorRed", 0);
    scene.Tap(S::kWheelPage + "/Spin");
    const float seconds = scene.wheel().scrollSpeed / scene.wheel().velocity;
    int frames = 0;
    while (scene.wheel().twich && frames < 20 * 60) {
        scene.game.Frames(1);
        ++frames;
    }
    EXPECT_NEAR((frames - 1) / 60.0, seconds, 1.0 / 60 + 1e-6);
    EXPECT_EQ(scene.wheel().scrollSpeed, 0);
    EXPECT_TRUE(scene.Shown(S::kWheelPage + "/Headline"));
}

// The bet item left the inventory between the bet and the spin (sold, traded, spent by
// an earlier spin). The spin must not consume, count or pay anything.
TEST(RouletteGuard, ASpinOfAnItemNoLongerOwnedIsRefused) {
    for (const bool russian : {false, true}) {
        RouletteScene scene(kThree, russian);
        scene.Show();
        scene.Bet("ColorRed", 1);
        scene.WriteInventory({{2, kAxe}, {4, kCrown}});
        scene.Tap(S::kWheelPage + "/Spin");
        EXPECT_EQ(scene.Inventory(), (std::vector<Owned>{{2, kAxe}, {4, kCrown}}));
        EXPECT_FALSE(scene.wheel().twich);
        EXPECT_FALSE(scene.prefs().HasKey("OpenRouletteInt"));
        EXPECT_FALSE(scene.prefs().HasKey("xp"));
        EXPECT_TRUE(scene.Interactable(S::kWheelPage + "/Spin"));
        EXPECT_TRUE(scene.Interactable("Canvas/Leave"));
        EXPECT_TRUE(scene.Shown(S::kPage + "/Error"));
        EXPECT_EQ(scene.Label(S::kPage + "/Error/Panel/Text").text,
                  russian ? "Этого предмета уже нет" : "this item is gone");
        EXPECT_TRUE(scene.game.log().Contains(LogLevel::Warning, "save id 3"));
    }
}

// The pointer recorded no contact (its path is not covered, here because its collider is
// off), so the sector under its tip settles the spin, with a warning.
TEST(RouletteGuard, AStopWithNoContactSettlesByTheSectorUnderThePointer) {
    RouletteScene scene(kThree);
    scene.At(S::kWheelPage + "/Pointer").GetComponent<Collider2D>()->SetEnabled(false);
    scene.Show();
    scene.Bet("ColorRed", 0);
    scene.Face(kRedLeft);
    ASSERT_FALSE(scene.arrow().color);
    scene.SpinAndStop();
    EXPECT_EQ(scene.Label(S::kWheelPage + "/Headline").text, "you win");
    EXPECT_EQ(scene.coins().CoinsLoad(), 1300);
    EXPECT_TRUE(scene.game.log().Contains(LogLevel::Warning, "no sector contact"));
    EXPECT_TRUE(scene.Shown(S::kWheelPage + "/Again"));
}

// No sector lies under the pointer at all (it recorded no contact and its tip is off the
// wheel): a broken scene, not a lost bet. The stake comes back as a new entry, no coins move,
// and the page can be left or spun again.
TEST(RouletteGuard, AStopWithNoSectorUnderThePointerGivesTheStakeBack) {
    RouletteScene scene(kThree);
    Object& pointer = scene.At(S::kWheelPage + "/Pointer");
    pointer.GetComponent<Collider2D>()->SetEnabled(false);
    scene.Show();
    scene.Bet("ColorRed", 0);
    pointer.rect().anchoredPosition = {5000, 5000};
    scene.SpinAndStop();
    EXPECT_EQ(scene.Inventory(), (std::vector<Owned>{{3, kBow}, {4, kCrown}, {5, kAxe}}));
    EXPECT_EQ(scene.coins().CoinsLoad(), 1000);
    EXPECT_FALSE(scene.Shown(S::kWheelPage + "/Headline"));
    EXPECT_TRUE(scene.game.log().Contains(LogLevel::Error, "no sector under the pointer"));
    EXPECT_TRUE(scene.Shown(S::kWheelPage + "/Again"));
    EXPECT_TRUE(scene.Interactable("Canvas/Leave"));
}

struct BigWinCase {
    const char* name;
    std::int32_t item;
    std::int32_t credited;
};

class RouletteBigWin : public ::testing::TestWithParam<BigWinCase> {};

// A green win is worked out in 64 bits. In 32, the crown's 2,500,000,000 wraps to a debt
// of some 1.8 billion, which the next start would replace by the starting coins.
TEST_P(RouletteBigWin, AGreenWinStopsAtTheLargestBalance) {
    RouletteScene scene({{2, GetParam().item}});
    scene.SetBalance(0);
    scene.Show();
    scene.Bet("ColorGreen", 0);
    scene.Face(kGreenTop);
    scene.SpinAndStop();
    EXPECT_EQ(scene.coins().CoinsLoad(), GetParam().credited);
    EXPECT_EQ(scene.Label(S::kWheelPage + "/Credit").text,
              "you enrolled " + std::to_string(GetParam().credited) + " р");
}

INSTANTIATE_TEST_SUITE_P(Cases, RouletteBigWin,
                         ::testing::Values(BigWinCase{"DearestThatFits", kGem, 2147483600},
                                           BigWinCase{"BeyondThirtyTwoBits", kCrown, 2147483647}),
                         [](const auto& test) { return std::string(test.param.name); });

// A spin left while the wheel turns (here by hiding the page, which the scene does not
// allow a player) keeps its own stake: it settles once, for the colour and the item it spent,
// whatever is bet by then; a second spin is refused while it turns.
TEST(RouletteGuard, ASpinLeftWhileTurningSettlesOnceForItsOwnStake) {
    RouletteScene scene({{2, kAxe}, {3, kGem}});
    scene.Show();
    scene.Bet("ColorGreen", 0);  // the axe, 150
    scene.Tap(S::kWheelPage + "/Spin");
    scene.Hide();
    EXPECT_TRUE(scene.Interactable("Canvas/Leave"));
    scene.Show();
    scene.Bet("ColorRed", 0);  // the gem, which is not spent
    ASSERT_TRUE(scene.wheel().twich) << "the old spin turns on";
    EXPECT_FALSE(scene.Interactable(S::kWheelPage + "/Spin"));
    scene.At(S::kWheelPage).GetComponent<RouletteTwich>()->Twich();
    EXPECT_EQ(scene.Inventory(), (std::vector<Owned>{{3, kGem}})) << "refused while the wheel turns";
    EXPECT_EQ(scene.prefs().GetInt("OpenRouletteInt"), 1);
    EXPECT_TRUE(scene.game.log().Contains(LogLevel::Warning, "still turns"));

    // Stopped on green: the axe's stake wins 15000, not the gem's nor red's.
    scene.wheel().twich = false;
    scene.Face(kGreenTop);
    scene.wheel().twich = true;
    scene.wheel().scrollSpeed = 0.001f;
    scene.game.Frames(2);
    EXPECT_EQ(scene.coins().CoinsLoad(), 1000 + 15000);
    scene.game.Frames(3);
    EXPECT_EQ(scene.coins().CoinsLoad(), 1000 + 15000) << "settled once";
}

// Closing the game mid-spin, before the wheel has a result: the stake comes back as a new
// entry and the spin stays counted.
TEST(RouletteGuard, ClosedMidSpinTheStakeComesBack) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorRed", 0);
    scene.Tap(S::kWheelPage + "/Spin");
    scene.game.Frames(30);
    EXPECT_EQ(scene.Inventory(), (std::vector<Owned>{{3, kBow}, {4, kCrown}}));
    scene.game.Restart();
    scene.game.Frames(1);
    EXPECT_EQ(scene.Inventory(), (std::vector<Owned>{{3, kBow}, {4, kCrown}, {5, kAxe}}));
    EXPECT_EQ(scene.prefs().GetInt("OpenRouletteInt"), 1);
    EXPECT_EQ(scene.coins().CoinsLoad(), 1000);
    EXPECT_FALSE(scene.wheel().twich);
}

}  // namespace
}  // namespace lootline::testing
