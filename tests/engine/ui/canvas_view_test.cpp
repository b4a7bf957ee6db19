/*
 * Fits a 1080 by 1920 canvas into windows of several shapes and checks the scale, the covered area
 * and the conversion of points both ways. A second test feeds a clock chosen time points, so its
 * deltas don't depend on how fast the test runs.
 */
#include "engine/ui/canvas_view.h"

#include <gtest/gtest.h>

#include "engine/sdl/real_clock.h"

namespace lootline::engine {
namespace {

TEST(CanvasView, FitsTheCanvasWholeAndCentred) {
    struct Case {
        Vec2 window;
        float scale;
        Rect area;
    };
    // The smaller ratio sets the scale. For a 900 by 960 window that is min(900/1080, 960/1920) =
    // 0.5, so the canvas is 540 wide and (900 - 540) / 2 = 180 pixels stay free on each side.
    for (const Case& c :
         {Case{{540, 960}, 0.5f, {0, 0, 540, 960}}, Case{{900, 960}, 0.5f, {180, 0, 540, 960}},
          Case{{540, 1200}, 0.5f, {0, 120, 540, 960}}, Case{{2160, 3840}, 2, {0, 0, 2160, 3840}}}) {
        const CanvasView view({1080, 1920}, c.window);
        EXPECT_FLOAT_EQ(view.scale(), c.scale);
        EXPECT_EQ(view.area(), c.area);
        // The canvas's top-left corner and centre, and back.
        EXPECT_EQ(view.ToPixel({-540, 960}), (Vec2{c.area.x, c.area.y}));
        EXPECT_EQ(view.ToPixel({0, 0}), (Vec2{c.area.x + c.area.width / 2, c.area.y + c.area.height / 2}));
        EXPECT_EQ(view.ToCanvas(view.ToPixel({100, -300})), (Vec2{100, -300}));
    }
}

TEST(RealClock, ReportsRealSecondsClampedAfterAStall) {
    RealClock clock;
    const auto start = RealClock::TimePoint{} + std::chrono::seconds(100);
    clock.TickAt(start);
    // The first tick has no earlier one to subtract, so a fixed delta is reported.
    EXPECT_FLOAT_EQ(clock.DeltaTime(), RealClock::kFirstDelta);
    clock.TickAt(start + std::chrono::milliseconds(20));
    EXPECT_NEAR(clock.DeltaTime(), 0.02f, 1e-6);
    clock.TickAt(start + std::chrono::seconds(5));
    EXPECT_FLOAT_EQ(clock.DeltaTime(), RealClock::kMaxDelta);
}

}  // namespace
}  // namespace lootline::engine
