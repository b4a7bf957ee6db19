// The shipped scene on screens of other shapes than its design: a tall phone with a notch and
// a home bar, and a landscape window. The pages keep to the safe column, the bars follow its
// edges, the lists grow with it, and the backdrops cover the whole window unsqueezed.

#include <gtest/gtest.h>

#include "engine/layout/canvas_geometry.h"
#include "engine/ui/canvas_view.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

struct Shape {
    const char* name;
    Vec2 window;
    engine::Insets insets;
};

class ScreenShapes : public ::testing::TestWithParam<Shape> {
protected:
    ScreenShapes() {
        game.Start(kShippedScene);
        game.Awaken();
        view =
            std::make_unique<engine::CanvasView>(game.world->settings, GetParam().window, GetParam().insets);
        game.world->SetScreen(view->areas());
        game.Frames(1);
    }
    Rect At(const std::string& path) { return engine::CanvasRect(*game.world->Find(path)); }

    TestGame game;
    std::unique_ptr<engine::CanvasView> view;
};

void ExpectNear(float a, float b, const char* what) { EXPECT_NEAR(a, b, 0.5f) << what; }

TEST_P(ScreenShapes, ThePagesKeepToTheSafeColumnAndTheBackdropCoversTheWindow) {
    const engine::ScreenAreas& areas = view->areas();
    const Rect column = areas.column;
    const Rect canvas = At("Canvas");
    ExpectNear(canvas.x, column.x, "the column's left");
    ExpectNear(canvas.width, column.width, "the column's width");
    ExpectNear(canvas.y, column.y, "the column's foot, over the home bar");
    ExpectNear(canvas.height, column.height, "the column's height, under the notch");
    // The backdrops cover the window at their pictures' shape, 9:16, centred.
    const Rect screen = areas.screen;
    for (const char* path : {"Canvas/Background", "Loading/Backdrop"}) {
        const Rect backdrop = At(path);
        EXPECT_LE(backdrop.x, screen.x + 0.5f) << path;
        EXPECT_LE(backdrop.y, screen.y + 0.5f) << path;
        EXPECT_GE(backdrop.x + backdrop.width, screen.x + screen.width - 0.5f) << path;
        EXPECT_GE(backdrop.y + backdrop.height, screen.y + screen.height - 0.5f) << path;
        EXPECT_NEAR(backdrop.width / backdrop.height, 0.5625f, 0.001f) << path;
        EXPECT_NEAR(backdrop.x + backdrop.width / 2, 0, 0.5f) << path;
    }
    // The bars at the column's edges, the inventory list between them.
    const Rect top = At("Canvas/TopBar"), nav = At("Canvas/NavBar");
    ExpectNear(top.y + top.height, column.y + column.height, "the top bar at the top");
    ExpectNear(nav.y, column.y, "the navigation bar at the foot");
    const Rect list = At("Canvas/Center/Inventory/List");
    EXPECT_GE(list.y, nav.y + nav.height);
    EXPECT_LE(list.y + list.height, top.y);
    ExpectNear(list.height, column.height - 661, "the list grows with the column");
    // Nothing of the pages lies outside the column: the case list's last row stands over the bar.
    const Rect lastCase = At("Canvas/Center/Cases/List/Case8");
    EXPECT_GE(lastCase.y, nav.y + nav.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes,
                         ::testing::Values(Shape{"Phone", {1170, 2532}, {0, 141, 0, 102}},
                                           Shape{"Landscape", {1200, 675}, {}},
                                           Shape{"LandscapePhone", {2532, 1170}, {141, 0, 141, 63}}),
                         [](const auto& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace lootline::testing
