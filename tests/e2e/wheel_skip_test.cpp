// The wheel's skip button brings a spin to its rest at once: on the sector and at the angle
// where the turning wheel settles, paid the same, for every seed.

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/headless/headless_host.h"
#include "engine/services/seeded_random.h"
#include "minigames/arrow.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/player_data_fixture.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kPage = "Canvas/Center/MiniGamesRoulette";
const std::string kWheelPage = kPage + "/Roulette";

struct Rest {
    std::string sector;
    float angle = 0;
    std::int32_t balance = 0;
    bool operator==(const Rest&) const = default;
};

// A spin on red with the seed, the skip button tapped `skipAfter` frames into the turn (never,
// when negative).
Rest Spin(std::uint32_t seed, int skipAfter) {
    TestGame game;
    WriteText(game.dataDir() + "/Date.xml", InventoryText(OwnedItems({30})));
    game.services.prefs->SetInt("id", 2);
    game.services.random = std::make_unique<engine::SeededRandom>(seed);
    game.Start(kShippedScene);
    game.Awaken();
    game.Frames(1);
    engine::HeadlessHost host;
    const auto tap = [&](const std::string& path) {
        host.Tap(*game.world, path);
        game.Frames(1);
    };
    tap("Canvas/NavBar/Games");
    tap("Canvas/Center/Games/Roulette");
    tap(kPage + "/Choice/Colors/ColorRed");
    tap(kPage + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
    tap(kPage + "/Choice/Bet");
    tap(kWheelPage + "/Spin");
    Object& again = *game.world->Find(kWheelPage + "/Again");
    for (int frame = 0; frame < 60 * 60 && !again.activeInHierarchy(); ++frame) {
        if (frame == skipAfter) host.Tap(*game.world, kWheelPage + "/Skip");
        game.Frames(1);
    }
    EXPECT_TRUE(again.activeInHierarchy()) << "seed " << seed << ": the wheel did not settle";
    const Arrow& pointer = *game.world->Find(kWheelPage + "/Pointer")->GetComponent<Arrow>();
    return {pointer.color ? pointer.color->name() : "",
            game.world->Find(kWheelPage + "/Wheel")->rect().rotation,
            game.world->Find("Camera")->GetComponent<Coins>()->CoinsLoad()};
}

TEST(WheelSkip, ASkippedSpinSettlesWhereTheTurningOneDoesForEverySeed) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const Rest turned = Spin(seed, -1);
        EXPECT_EQ(Spin(seed, static_cast<int>(seed * 13 % 300)), turned);
    }
}

}  // namespace
}  // namespace lootline::testing
