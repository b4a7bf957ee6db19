#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "case_scene.h"

namespace lootline::testing {
namespace {

// The position of the won item in the strip, after checking that the draw stopped on a strip
// item under the pointer; -1 when it did not stop in time.
int PlayOneDraw(CaseScene& scene) {
    scene.Tap("Canvas/PanelOpenCase/CaseOpner/Open");
    EXPECT_TRUE(scene.draw().open);
    // The longest travel takes some 7.1 s; a stop between two items adds under 3 s of creep.
    if (scene.PlayUntilWin(12 * 60) < 0) return -1;
    Object* won = scene.draw().winObject.get();
    EXPECT_NE(won, nullptr);
    if (!won) return -1;
    EXPECT_EQ(won, scene.UnderPointer());
    EXPECT_EQ(won->parent(), &scene.lenta());
    const std::string& name = won->name();
    EXPECT_EQ(name.rfind("Drop", 0), 0u) << name;
    return std::stoi(name.substr(4));
}

// The strip of the fixture starts with item 0 under the pointer; a travel of 35 to 60.4 world
// units, 192 UI units each, at a pitch of 220 brings items 31 to 53 under it.
constexpr int kNearestStop = 31;
constexpr int kFarthestStop = 53;

TEST(StripLayout, EveryDrawStopsOnAnItemWellBeforeTheEndOfTheStrip) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CaseScene scene(std::make_unique<engine::SeededRandom>(seed));
        scene.Tap("Canvas/CaseList/Starter");
        // The second opening starts from the position the first one's close reset.
        for (int opening = 0; opening < 2; ++opening) {
            const int position = PlayOneDraw(scene);
            EXPECT_GE(position, kNearestStop) << "opening " << opening;
            EXPECT_LE(position, kFarthestStop) << "opening " << opening;
            scene.Tap(opening % 2 ? "Canvas/PanelOpenCase/Keep" : "Canvas/PanelOpenCase/Sell");
            scene.game.Frames(1);
        }
    }
}

TEST(StripLayout, TheShortestAndLongestTravelsStopOnItems) {
    const struct {
        float speed, velocity;
        int position;
    } cases[] = {{-14, 2.8f, kNearestStop}, {-14, 2.4f, 36}, {-17, 2.8f, 46}, {-17, 2.4f, kFarthestStop}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " at " + std::to_string(c.velocity));
        engine::ScriptedRandom* random = nullptr;
        CaseScene scene(Scripted(random));
        scene.Tap("Canvas/CaseList/Starter");
        scene.OnlyItem(kBlue);
        ScriptFirstOpening(*random, c.speed, c.velocity);
        EXPECT_EQ(PlayOneDraw(scene), c.position);
    }
}

}  // namespace
}  // namespace lootline::testing
