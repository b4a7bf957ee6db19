// A tap on the turning strip, and the setting "open quickly", bring the strip to its rest at
// once: on the same item and at the same place as the strip left to turn, for every seed.

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>

#include "case_opening/open_case.h"
#include "engine/headless/headless_host.h"
#include "engine/services/seeded_random.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kStrip = kPanel + "/Sp";

// Where a draw came to rest: the item under the pointer, which strip item it is, and how far
// the strip travelled.
struct Rest {
    std::int32_t idItems = 0;
    std::string item;
    float position = 0;
    bool operator==(const Rest&) const = default;
};

// A draw of the first case with the seed, the strip tapped `tapAfter` frames after it began
// turning (never, when negative), or every strip skipped when `quickly`.
Rest Draw(std::uint32_t seed, int tapAfter, bool quickly = false) {
    TestGame game;
    game.services.random = std::make_unique<engine::SeededRandom>(seed);
    if (quickly) game.services.prefs->SetInt("OpenQuickly", 1);
    game.Start(kShippedScene);
    game.Awaken();
    game.Frames(1);
    engine::HeadlessHost host;
    host.Tap(*game.world, "Canvas/Center/Cases/List/Case1");
    host.Tap(*game.world, kPanel + "/CaseOpner/Open");
    OpenCase& draw = *game.world->Find(kPanel)->GetComponent<OpenCase>();
    for (int frame = 0; frame < 20 * 60 && !draw.winObject; ++frame) {
        if (frame == tapAfter) host.Tap(*game.world, kStrip);
        game.Frames(1);
    }
    EXPECT_TRUE(draw.winObject) << "seed " << seed << ": the strip did not stop";
    if (!draw.winObject) return {};
    return {draw.winObject->GetComponent<Drop>()->idItems, draw.winObject->name(),
            game.world->Find(kStrip + "/Lenta")->rect().anchoredPosition.x};
}

TEST(StripSkip, ASkippedStripRestsWhereTheTurningOneDoesForEverySeed) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const Rest turned = Draw(seed, -1);
        // At once, early, midway and at the last moments of the turn alike.
        EXPECT_EQ(Draw(seed, seed % 50 == 1 ? 0 : static_cast<int>(seed * 7 % 401)), turned);
        if (seed % 20 == 0) {
            EXPECT_EQ(Draw(seed, -1, true), turned) << "open quickly";
        }
    }
}

// The setting is the player's to turn on in the settings page, in either language, and it stays.
TEST(StripSkip, OpenQuicklyIsASettingThatStaysAcrossARestart) {
    for (const auto& [device, on, off] :
         {std::tuple{SystemLanguageKind::Other, "OPEN QUICKLY: ON", "OPEN QUICKLY: OFF"},
          std::tuple{SystemLanguageKind::Russian, "ОТКРЫВАТЬ БЫСТРО: ВКЛ", "ОТКРЫВАТЬ БЫСТРО: ВЫКЛ"}}) {
        ShippedPlayer player(device, 1);
        const std::string button = "Canvas/Center/SettingsPage/Card/QuickOpen";
        player.Tap("Canvas/NavBar/Menu");
        player.Tap("Canvas/Center/Menu/Card/Settings");
        player.game.Frames(1);
        EXPECT_EQ(player.TextAt(button + "/Label"), off);
        player.Tap(button);
        EXPECT_EQ(player.TextAt(button + "/Label"), on);
        player.Restart();
        EXPECT_EQ(player.prefs().GetInt("OpenQuickly"), 1);
        // A draw is won by the strip's second frame.
        player.Tap("Canvas/NavBar/Cases");
        player.Tap("Canvas/Center/Cases/List/Case1");
        player.Tap(kPanel + "/CaseOpner/Open");
        player.game.Frames(2);
        EXPECT_TRUE(player.At(kPanel).GetComponent<OpenCase>()->winObject);
    }
}

}  // namespace
}  // namespace lootline::testing
