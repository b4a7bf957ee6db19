/*
 * Checks how a window's size, its insets and the scene settings become one scale and a set of
 * rectangles in canvas units. The canvas has its origin at the window's centre with y pointing up,
 * while pixels start at the top-left corner with y pointing down. Each table row gives the inputs
 * and the results worked out by hand, and a loop builds a view from each row and compares. A last
 * test covers the frame clock, which is fed made-up times instead of waiting.
 */
#include "engine/ui/canvas_view.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "engine/sdl/real_clock.h"

namespace lootline::engine {
namespace {

// A match of 0 scales by the width against 1080 and 1 by the height against 1920. A column aspect
// of 0 sets no column, so the column then equals the safe area.
SceneSettings Scaled(float match, float columnAspect) {
    SceneSettings settings;
    settings.matchWidthOrHeight = match;
    settings.columnAspect = columnAspect;
    return settings;
}

TEST(CanvasView, ScalesToOneSideOfTheColumnAndExtendsOverTheWholeWindow) {
    struct Case {
        const char* what;
        SceneSettings settings;
        Vec2 window;
        Insets insets;
        float scale;
        Rect safe, column;  // in canvas units
    };
    const float phone = 390.0f / 1080, landscape = 675.0f / 1920;
    const Rect reference{-540, -960, 1080, 1920};
    // With the notch, the safe height is 844 - 47 - 34 = 763 pixels and its lower edge lies 34
    // above the window's bottom, at 34 - 422 from the centre. In the landscape column, 675 ×
    // 0.5625 gives about 380 pixels for 1080 units, the same scale as 675 / 1920. Halfway, the
    // width ratio 1 and height ratio 0.5 combine as a geometric mean, about 0.707, and not as the
    // average 0.75.
    const Case cases[] = {
        {"the reference shape", Scaled(0, 0), {540, 960}, {}, 0.5f, reference, reference},
        {"a tall phone, by width",
         Scaled(0, 0),
         {390, 844},
         {},
         phone,
         {-540, -422 / phone, 1080, 844 / phone},
         {-540, -422 / phone, 1080, 844 / phone}},
        {"a notch and a home bar",
         Scaled(0, 0),
         {390, 844},
         {0, 47, 0, 34},
         phone,
         {-540, (34 - 422) / phone, 1080, 763 / phone},
         {-540, (34 - 422) / phone, 1080, 763 / phone}},
        {"landscape, in a column",
         Scaled(0, 0.5625f),
         {1200, 675},
         {},
         landscape,
         {-600 / landscape, -960, 1200 / landscape, 1920},
         reference},
        {"landscape, by height",
         Scaled(1, 0),
         {1200, 675},
         {},
         landscape,
         {-600 / landscape, -960, 1200 / landscape, 1920},
         {-600 / landscape, -960, 1200 / landscape, 1920}},
        {"halfway, on a log scale",
         Scaled(0.5f, 0),
         {1080, 960},
         {},
         std::sqrt(0.5f),
         {-540 / std::sqrt(0.5f), -480 / std::sqrt(0.5f), 1080 / std::sqrt(0.5f), 960 / std::sqrt(0.5f)},
         {-540 / std::sqrt(0.5f), -480 / std::sqrt(0.5f), 1080 / std::sqrt(0.5f), 960 / std::sqrt(0.5f)}},
        {"a window of no size", Scaled(0, 0), {0, 0}, {}, 1, reference, reference},
    };
    const auto near = [](const Rect& a, const Rect& b) {
        const float e = 0.01f;
        return std::abs(a.x - b.x) < e && std::abs(a.y - b.y) < e && std::abs(a.width - b.width) < e &&
               std::abs(a.height - b.height) < e;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CanvasView view(c.settings, c.window, c.insets);
        EXPECT_FLOAT_EQ(view.scale(), c.scale);
        EXPECT_TRUE(near(view.areas().safe, c.safe));
        EXPECT_TRUE(near(view.areas().column, c.column));
        // An empty window falls back to scale 1 and the reference rectangles, and it has no corner
        // to map.
        if (c.window.x == 0) continue;
        const Rect screen = view.areas().screen;
        // The screen rectangle ignores the insets: it covers the full window even where the safe
        // area is smaller.
        EXPECT_TRUE(near(screen, {-c.window.x / 2 / c.scale, -c.window.y / 2 / c.scale, c.window.x / c.scale,
                                  c.window.y / c.scale}));
        // The screen's top-left corner is the window's, and points go there and back.
        const Vec2 corner = view.ToPixel({screen.x, screen.y + screen.height});
        EXPECT_NEAR(corner.x, 0, 0.01f);
        EXPECT_NEAR(corner.y, 0, 0.01f);
        const Vec2 back = view.ToCanvas(view.ToPixel({100, -300}));
        EXPECT_NEAR(back.x, 100, 0.01f);
        EXPECT_NEAR(back.y, -300, 0.01f);
    }
}

TEST(CanvasView, KeepsALegibleScaleInAWindowTooShortForTheColumn) {
    SceneSettings settings = Scaled(0, 0.5625f);
    settings.legibleScale = 0.35f;
    struct Case {
        const char* what;
        Vec2 window;
        float pixelsPerPoint;
        float scale;
        float columnHeight;  // in canvas units
    };
    // For 844 by 390 the column would be 390 × 0.5625 = 219 pixels wide, a scale of about 0.20, so
    // 0.35 replaces it and needs 378 pixels. At three pixels a point the floor becomes 0.35 × 3 =
    // 1.05. A window 300 wide cannot hold 378, so its full width sets the scale. 675 / 1920 is
    // about 0.352, just above the floor. The upright phone stays at about 0.296, below the floor,
    // because its width is already used up.
    const Case cases[] = {
        // The height held the column to 219 points: it takes the legible scale, 1080 units wide.
        {"a landscape phone", {844, 390}, 1, 0.35f, 390 / 0.35f},
        {"at three pixels a point", {2532, 1170}, 3, 1.05f, 1170 / 1.05f},
        // Too narrow even for that: as wide as the window allows.
        {"a short and narrow window", {300, 200}, 1, 300.0f / 1080, 200 / (300.0f / 1080)},
        // Already legible, or held by the width: as before.
        {"a landscape window", {1200, 675}, 1, 675.0f / 1920, 1920},
        {"a narrow phone held upright", {320, 640}, 1, 320.0f / 1080, 640 / (320.0f / 1080)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CanvasView view(settings, c.window, {}, c.pixelsPerPoint);
        EXPECT_FLOAT_EQ(view.scale(), c.scale);
        const Rect column = view.areas().column;
        EXPECT_NEAR(column.width, std::min(1080.0f, c.window.x / c.scale), 0.01f);
        EXPECT_NEAR(column.height, c.columnHeight, 0.01f);
        EXPECT_NEAR(column.x + column.width / 2, 0, 0.01f);
    }
}

TEST(RealClock, ReportsRealSecondsClampedAfterAStall) {
    RealClock clock;
    const auto start = RealClock::TimePoint{} + std::chrono::seconds(100);
    clock.TickAt(start);
    // The first tick has no earlier one to measure from, so a fixed delta is reported.
    EXPECT_FLOAT_EQ(clock.DeltaTime(), RealClock::kFirstDelta);
    clock.TickAt(start + std::chrono::milliseconds(20));
    EXPECT_NEAR(clock.DeltaTime(), 0.02f, 1e-6);
    // This is 4.98 seconds after the previous tick, so the limit is reported in place of the real
    // gap.
    clock.TickAt(start + std::chrono::seconds(5));
    EXPECT_FLOAT_EQ(clock.DeltaTime(), RealClock::kMaxDelta);
}

}  // namespace
}  // namespace lootline::engine
