/*
 * Steps the strip frame by frame through its run: it starts at a random speed, slows down, ticks
 * and colours the pointer as items pass, rests at zero, creeps on if it stopped between two items,
 * then centres the item under the pointer and ends the draw. The tests read position, speed, the
 * pointer ray, the sounds played and the saved counters. Some set the speed or the position by
 * hand, which they do only after a first frame, since that frame draws the speed anew.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "case_scene.h"
#include "engine/node.h"
#include "game_common/move_towards.h"
#include "player_data/drop.h"
#include "player_data/items.h"

namespace lootline::testing {
namespace {

// Where the strip stands before a draw and again after a sale. It travels left from here, towards
// smaller x.
const Vec2 kStripStart{7505.8f, 0};

Color ArrowColor(CaseScene& scene, const char* arrow) {
    return scene.Get("Canvas/PanelOpenCase/Sp/" + std::string(arrow)).GetComponent<Image>()->color;
}

// Opens the Starter case with every strip item `idItems`; the strip has not moved yet.
void Open(CaseScene& scene, std::int32_t idItems) {
    scene.Tap("Canvas/CaseList/Starter");
    // Done between the two taps: the first fills the pools, and the second builds the strip from
    // them.
    scene.OnlyItem(idItems);
    scene.Tap("Canvas/PanelOpenCase/CaseOpner/Open");
    ASSERT_TRUE(scene.draw().open);
}

int Count(const std::vector<std::string>& clips, const std::string& clip) {
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

TEST(ScrollScript, StartReplacesTheCreationSpeedBeforeTheFirstFrame) {
    engine::ScriptedRandom* random = nullptr;
    CaseScene scene(Scripted(random));
    scene.Tap("Canvas/CaseList/Starter");
    scene.OnlyItem(kBlue);
    ScriptFirstOpening(*random, -16.5f, 2.6f);
    scene.Tap("Canvas/PanelOpenCase/CaseOpner/Open");
    scene.game.Frames(1);

    // The script ends with the speed and the deceleration, so both must have been drawn by the end
    // of the first frame.
    EXPECT_EQ(random->remaining(), 0u);
    EXPECT_EQ(scene.strip().velocity, 2.6f);
    // One frame takes off 2.6 / 60 = 0.0433, so -16.5 becomes about -16.457.
    EXPECT_EQ(scene.strip().scrollSpeed, MoveTowards(-16.5f, 0, 2.6f * kFrame));
    // The frame moves the strip before slowing it: 16.5 / 60 * 192 = 52.8 units, from 7505.8 to
    // 7453.0. The slowed speed would give 52.66, which the tolerance of 0.01 rejects.
    EXPECT_NEAR(scene.lenta().rect().anchoredPosition.x, kStripStart.x - 16.5f * kFrame * 192, 1e-2);
}

TEST(ScrollScript, EverySpeedDrawLiesInItsRanges) {
    CaseScene scene;
    Open(scene, kBlue);
    scene.game.Frames(1);
    float slowest = -14, fastest = -17;
    for (int i = 0; i < 200; ++i) {
        scene.sp().SetActive(false);  // each hiding draws the next draw's speed
        const ScrollScript& strip = scene.strip();
        // Speeds are negative because the strip runs to the left, so -17 is the fastest one
        // allowed.
        ASSERT_GE(strip.scrollSpeed, -17.0f);
        ASSERT_LE(strip.scrollSpeed, -14.0f);
        ASSERT_GE(strip.velocity, 2.4f);
        ASSERT_LE(strip.velocity, 2.8f);
        slowest = std::max(slowest, strip.scrollSpeed);
        fastest = std::min(fastest, strip.scrollSpeed);
        scene.sp().SetActive(true);
    }
    EXPECT_LT(fastest, -16.9f);
    EXPECT_GT(slowest, -14.1f);
}

TEST(ScrollScript, AFrameWithTheDrawNotRunningDoesNothing) {
    CaseScene scene;
    Open(scene, kBlue);
    scene.game.Frames(5);
    // Halts the draw in mid-run, while the strip still has speed to lose, so a frame that ignored
    // the flag would show in both position and speed.
    scene.draw().open = false;
    const Vec2 at = scene.lenta().rect().anchoredPosition;
    const float speed = scene.strip().scrollSpeed;
    const std::size_t sounds = scene.played().size();

    scene.game.Frames(10);
    EXPECT_EQ(scene.lenta().rect().anchoredPosition, at);
    EXPECT_EQ(scene.strip().scrollSpeed, speed);
    EXPECT_EQ(scene.played().size(), sounds);
}

TEST(ScrollScript, RestsAtExactlyZeroOverAnItemThenCentresThatItemAndWinsIt) {
    CaseScene scene;
    Open(scene, kPurple);
    Object* won = nullptr;
    Object* atRest = nullptr;
    int settleFrames = 0;
    // The longest run takes 17 / 2.4, about 7.1 s or 425 frames, and 720 frames leave room for a
    // creep and the ease.
    for (int frame = 0; frame < 720 && !won; ++frame) {
        scene.game.Frames(1);
        if (!scene.draw().open) {
            EXPECT_EQ(scene.strip().scrollSpeed, 0.0f);
            won = scene.draw().winObject.get();
        } else if (atRest || (scene.strip().scrollSpeed == 0 && scene.UnderPointer())) {
            // At rest, the ease keeps the same item under the pointer until it is won.
            if (!atRest) atRest = scene.UnderPointer();
            // The ease shifts the strip without scrollSpeed, so another value here would mean that
            // the strip is running again.
            ASSERT_EQ(scene.strip().scrollSpeed, 0.0f) << "frame " << frame;
            ASSERT_EQ(scene.UnderPointer(), atRest) << "frame " << frame;
            ++settleFrames;
        }
    }
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won, atRest);
    EXPECT_EQ(won, scene.UnderPointer());
    EXPECT_EQ(won->parent(), &scene.lenta());
    // The pointer ray starts at x = 0, so the winner's centre has to end there.
    EXPECT_NEAR(won->worldPosition().x, 0, 1e-3);
    EXPECT_LE(settleFrames, static_cast<int>(ScrollScript::kSettleSeconds * 60) + 1);

    const Vec2 at = scene.lenta().rect().anchoredPosition;
    // Half a second more must bring no other winner, no drift and no second stop sound.
    scene.game.Frames(30);
    EXPECT_EQ(scene.draw().winObject.get(), won);
    EXPECT_EQ(scene.lenta().rect().anchoredPosition, at);
    EXPECT_EQ(Count(scene.Clips(), "stop"), 1);
    EXPECT_EQ(Count(scene.Clips(), "stop_rare"), 0);
}

// The items are Blue in each case, so only the tag can choose the sound. The match is exact: "Red"
// gives stop_rare, "red" gives stop.
TEST(ScrollScript, TheStopSoundFollowsTheTemplatesTag) {
    const struct {
        std::string tag;
        std::string clip;
    } cases[] = {
        {"", "stop"}, {"Red", "stop_rare"}, {"Yellow", "stop_rare"}, {"Blue", "stop"}, {"red", "stop"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("tag \"" + c.tag + "\"");
        CaseScene scene;
        // Set before Open, so that the tag is in place when the strip is built.
        static_cast<engine::Node&>(scene.stripTemplate()).SetTag(c.tag);
        Open(scene, kBlue);
        scene.Hurry();
        ASSERT_GT(scene.PlayUntilWin(), 0);
        scene.game.Frames(5);
        const std::vector<std::string> clips = scene.Clips();
        EXPECT_EQ(clips.back(), c.clip);
        EXPECT_EQ(Count(clips, "stop") + Count(clips, "stop_rare"), 1);
        EXPECT_TRUE(std::all_of(scene.played().begin(), scene.played().end(),
                                [](const auto& p) { return p.object == "Lenta" && p.oneShot; }));
    }
}

// Puts the pointer between item `k` and the next one, 1 UI unit past k's right edge, at rest.
void RestInTheGapAfter(CaseScene& scene, int k) {
    // Items are 200 wide with gaps of 20, so one begins every 220 units. At 7700 - 220k the left
    // edge of item k is under the pointer, and 201 further on the pointer is 1 past its right
    // edge. For k = 40 that is -1301; item 41 begins at -1320, 19 units on.
    scene.lenta().rect().anchoredPosition = {7700.0f - 220.0f * static_cast<float>(k) - 201, 0};
    scene.strip().scrollSpeed = 0;
    ASSERT_EQ(scene.UnderPointer(), nullptr);
}

TEST(ScrollScript, AStripAtRestBetweenItemsCreepsOnToTheNext) {
    CaseScene scene;
    Open(scene, kBlue);
    scene.game.Frames(3);  // laid out
    RestInTheGapAfter(scene, 40);
    scene.strip().velocity = 2.5f;
    // One step from rest, 2.5 / 60 = 0.0417. At that speed a frame covers 0.0417 / 60 * 192 =
    // 0.133 units, so 19 units need at least 143 frames.
    const float nudge = -(2.5f * kFrame);

    int frames = 0;
    while (scene.draw().open && frames < 400) {
        scene.game.Frames(1);
        ++frames;
        const float speed = scene.strip().scrollSpeed;
        // The creep gathers no speed: a frame ends at rest or at a single step.
        ASSERT_TRUE(speed == 0 || speed == nudge) << speed;
    }
    ASSERT_FALSE(scene.draw().open);
    EXPECT_EQ(scene.draw().winObject->name(), "Drop41");
    EXPECT_GT(frames, 100);  // 19 UI units at a small fraction of one a frame
}

TEST(ScrollScript, TheCreepNeverGoesBeyondFiveUnitsASecond) {
    CaseScene scene;
    Open(scene, kBlue);
    scene.game.Frames(3);
    RestInTheGapAfter(scene, 40);
    // One step would be 600 / 60 = 10, twice the limit, so a single frame reaches -5.
    scene.strip().velocity = 600;
    scene.game.Frames(1);
    EXPECT_EQ(scene.strip().scrollSpeed, -5.0f);
}

TEST(ScrollScript, ThePointerTakesTheColorOfTheTickedItemsRarity) {
    const struct {
        std::int32_t idItems;
        Color color;
    } cases[] = {{kBlue, {0, 0, 1, 1}},
                 {kVioletBlue, {0.8f, 0, 1, 1}},
                 {kPurple, {1, 0, 1, 1}},
                 {kRed, {1, 0, 0, 1}},
                 {kAmber, {1, 235.0f / 255, 4.0f / 255, 1}},
                 {kNoRarity, {0.1f, 0.2f, 0.3f, 1}}};  // none of the five: the colour stays
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idItems);
        CaseScene scene;
        for (const char* arrow : {"ArrowTop", "ArrowBottom"}) {
            // A colour that no rarity uses, to tell a pointer left alone from one that was
            // coloured.
            scene.Get("Canvas/PanelOpenCase/Sp/" + std::string(arrow)).GetComponent<Image>()->color = {
                0.1f, 0.2f, 0.3f, 1};
        }
        Open(scene, c.idItems);
        // Even at the slowest start, 14 / 60 * 192 = 44.8 units a frame, ten frames cover about
        // two items, enough for a tick.
        scene.game.Frames(10);
        EXPECT_GE(Count(scene.Clips(), "tick"), 1);
        EXPECT_EQ(ArrowColor(scene, "ArrowTop"), c.color);
        EXPECT_EQ(ArrowColor(scene, "ArrowBottom"), c.color);
    }
}

TEST(ScrollScript, EachPassingItemTicksOnceAndColorsThePointer) {
    CaseScene scene;
    scene.Tap("Canvas/CaseList/Starter");
    scene.Tap("Canvas/PanelOpenCase/CaseOpner/Open");
    const Items& catalogue = *scene.Get("ItemsList").GetComponent<Items>();
    const Color colors[] = {
        {0, 0, 1, 1}, {0.8f, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}, {1, 235.0f / 255, 4.0f / 255, 1}};

    std::vector<std::string> ticked;
    while (scene.draw().open) {
        scene.game.Frames(1);
        const std::string& index = scene.strip().Index;
        // A frame covers at most 17 / 60 * 192 = 54.4 units, a quarter of the 220 from item to
        // item, so one look per frame misses none. The same name seen again is still the same
        // tick.
        if (index.empty() || (!ticked.empty() && ticked.back() == index)) continue;
        ticked.push_back(index);
        const Object* item = scene.lenta().Find(index);
        ASSERT_NE(item, nullptr) << index;
        // The rarity numbers start at 1 with Blue, while the places in colors start at 0.
        const auto rarity = static_cast<int>(catalogue.At(item->GetComponent<Drop>()->idItems).color) - 1;
        EXPECT_EQ(ArrowColor(scene, "ArrowTop"), colors[rarity]) << index;
    }
    EXPECT_EQ(std::set<std::string>(ticked.begin(), ticked.end()).size(), ticked.size())
        << "an item ticked twice";
    EXPECT_EQ(Count(scene.Clips(), "tick"), static_cast<int>(ticked.size()));
    // The shortest run is 14 * 14 / (2 * 2.8) * 192 = 6720 units, about 30 items of 220, so 25
    // leaves a margin.
    EXPECT_GT(ticked.size(), 25u);  // the strip passed some 30 to 50 items
}

TEST(ScrollScript, ShowingTheStripCountsTheOpeningAndAwardsExperience) {
    CaseScene first;
    Open(first, kBlue);
    EXPECT_EQ(first.prefs().GetInt("OpenCaseInt"), 1);

    std::set<std::int32_t> seen;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        CaseScene scene(std::make_unique<engine::SeededRandom>(seed));
        scene.prefs().SetInt("OpenCaseInt", 41);
        scene.prefs().SetInt("xp", 95);
        Open(scene, kBlue);
        EXPECT_EQ(scene.prefs().GetInt("OpenCaseInt"), 42);
        const std::int32_t xp = scene.prefs().GetInt("xp");
        // 95 plus an award of 1 to 19.
        EXPECT_GE(xp, 96);
        EXPECT_LE(xp, 114);
        seen.insert(xp);
    }
    // Ten seeds with a single total would mean that the award is not random.
    EXPECT_GT(seen.size(), 1u);
}

TEST(ScrollScript, CountersStopAtTheLargestNumberTheStoreHolds) {
    CaseScene scene;
    // One more would overflow the 32-bit number, so a full counter has to stay where it is.
    scene.prefs().SetInt("OpenCaseInt", std::numeric_limits<std::int32_t>::max());
    scene.prefs().SetInt("xp", std::numeric_limits<std::int32_t>::max() - 3);
    Open(scene, kBlue);
    EXPECT_EQ(scene.prefs().GetInt("OpenCaseInt"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(scene.prefs().GetInt("xp"), std::numeric_limits<std::int32_t>::max());
}

TEST(ScrollScript, ASaleLeavesTheStripEmptyAndReadyAtItsStart) {
    CaseScene scene;
    Open(scene, kRed);
    scene.Hurry();
    ASSERT_GT(scene.PlayUntilWin(), 0);
    const Color pointer = ArrowColor(scene, "ArrowTop");
    scene.Tap("Canvas/PanelOpenCase/Sell");
    scene.game.Frames(1);

    const ScrollScript& strip = scene.strip();
    EXPECT_EQ(scene.lenta().childCount(), 0u);
    EXPECT_EQ(scene.lenta().rect().anchoredPosition, kStripStart);
    EXPECT_EQ(strip.Index, "");
    EXPECT_FALSE(strip.wasPlayed);
    EXPECT_FALSE(strip.wasPlayedDrop);
    // Hiding the strip drew the speed of the next draw, which replaces the 0 it came to rest at.
    EXPECT_LE(strip.scrollSpeed, -14.0f);
    EXPECT_GE(strip.scrollSpeed, -17.0f);
    EXPECT_EQ(ArrowColor(scene, "ArrowTop"), pointer);  // kept until the next tick
}

}  // namespace
}  // namespace lootline::testing
