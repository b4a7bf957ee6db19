/*
 * Checks where the grid, the row and the scroll area put their children, and that they correct the
 * places after a change. Each test builds a panel with children in a LayoutGame, adds one layout
 * component, wakes the world and runs frames, since the places are read only after a frame has
 * passed. TopLefts turns the result into offsets from the panel's top left corner, which
 * ExpectPlaces compares with the expected list.
 */
#include <functional>
#include <gtest/gtest.h>

#include "engine/layout/canvas_geometry.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/row_layout.h"
#include "engine/layout/scroll_rect.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// Where each child's rectangle starts, from the parent rectangle's top-left corner, y down.
std::vector<Vec2> TopLefts(engine::Node& parent) {
    const Rect p = engine::CanvasRect(parent);
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (!parent.child(i).activeSelf()) continue;
        const Rect c = engine::CanvasRect(parent.child(i));
        // Rectangles have their origin at the bottom with y up, so the tops are y + height and
        // their difference counts downwards. In a centred 400 x 500 panel the top is at 250; a
        // child whose top is at 180 gives 70.
        out.push_back({c.x - p.x, (p.y + p.height) - (c.y + c.height)});
    }
    return out;
}

// Canvas rectangles come back through world units, so within a small rounding error.
void ExpectPlaces(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    // Stops this helper on a length mismatch, so the loop never indexes past the shorter list. The
    // calling test still goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << "child " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << "child " << i;
    }
}

struct LayoutGame : TestGame {
    engine::Node& parent;
    // The comma operator runs Start before Add, because the reference must be bound in the
    // initialiser and the panel needs a started game.
    explicit LayoutGame(Vec2 size) : parent((Start(), Add("Panel"))) { parent.rect().sizeDelta = size; }
    engine::Node& Child(Vec2 size, bool active = true) {
        engine::Node& child = Add("Child" + std::to_string(parent.childCount()), &parent);
        child.rect().sizeDelta = size;
        child.rect().pivot = {0.3f, 0.8f};  // any pivot: layout places the rectangle, not the pivot
        child.SetActiveRaw(active);
        return child;
    }
};

TEST(GridLayout, PlacesActiveChildrenInRowsOfFixedCells) {
    struct Case {
        const char* name;
        int children;
        int inactive;  // index of a child switched off, or -1
        Vec2 padding;
        TextAlign alignment;
        std::vector<Vec2> expected;
    };
    // Cells repeat every 100 + 10 units across and 50 + 20 down. Three columns are 3 * 100 + 2 *
    // 10 = 320 wide, so centring in 400 leaves 40 on the left; the short last row starts at that
    // same 40 and is not centred by itself. With child 1 switched off, the next child moves up
    // into its cell.
    const std::vector<Case> cases = {
        {"three columns", 5, -1, {}, TextAlign::UpperLeft, {{0, 0}, {110, 0}, {220, 0}, {0, 70}, {110, 70}}},
        {"centred block", 4, -1, {}, TextAlign::UpperCenter, {{40, 0}, {150, 0}, {260, 0}, {40, 70}}},
        {"inactive skipped", 4, 1, {}, TextAlign::UpperLeft, {{0, 0}, {110, 0}, {220, 0}}},
        {"padding", 2, -1, {15, 25}, TextAlign::UpperLeft, {{15, 25}, {125, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutGame game({400, 500});
        auto& grid = game.world->AddComponent<engine::GridLayout>(game.parent);
        grid.cellSize = {100, 50};
        grid.spacing = {10, 20};
        grid.columns = 3;
        grid.padding = c.padding;
        grid.childAlignment = c.alignment;
        for (int i = 0; i < c.children; ++i) game.Child({30, 30}, i != c.inactive);
        game.Awaken();
        game.Frames(1);
        ExpectPlaces(TopLefts(game.parent), c.expected);
        // The children were made 30 wide, so this shows that the grid sizes them to the cell.
        EXPECT_NEAR(engine::CanvasRect(game.parent.child(0)).width, 100, 0.01);
        EXPECT_EQ(game.parent.rect().sizeDelta, (Vec2{400, 500}));  // the list's height is the game's
    }
}

// The grid keeps its cells where it put them until something they depend on changes; each
// change below must move them again.
TEST(GridLayout, PlacesItsCellsAgainAfterEveryChangeThatMovesThem) {
    LayoutGame game({400, 500});
    auto& grid = game.world->AddComponent<engine::GridLayout>(game.parent);
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    for (int i = 0; i < 4; ++i) game.Child({30, 30});
    game.Awaken();
    game.Frames(1);
    ExpectPlaces(TopLefts(game.parent), {{0, 0}, {110, 0}, {220, 0}, {0, 70}});

    struct Step {
        const char* change;
        std::function<void()> make;
        std::vector<Vec2> expected;
    };
    // The steps build on each other. Switching off child 0 leaves three active cells, and the
    // added one makes four again. In the last step two columns are 210 wide, so aligning right in
    // 300 starts them at 90. The alignment gets a frame of its own first, so that the new width
    // alone has to cause the final placing.
    const std::vector<Step> steps = {
        {"a cell moved by the game",
         [&] {
             game.parent.child(1).rect().anchoredPosition = {500, 500};
         },
         {{0, 0}, {110, 0}, {220, 0}, {0, 70}}},
        {"a cell switched off", [&] { game.parent.child(0).SetActive(false); }, {{0, 0}, {110, 0}, {220, 0}}},
        {"a cell added",
         [&] {
             game.Child({30, 30});
         },
         {{0, 0}, {110, 0}, {220, 0}, {0, 70}}},
        {"the grid narrowed", [&] { grid.columns = 2; }, {{0, 0}, {110, 0}, {0, 70}, {110, 70}}},
        {"the list resized",
         [&] {
             grid.childAlignment = TextAlign::UpperRight;
             game.Frames(1);
             game.parent.rect().sizeDelta.x = 300;
         },
         {{90, 0}, {200, 0}, {90, 70}, {200, 70}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        game.Frames(1);
        ExpectPlaces(TopLefts(game.parent), step.expected);
    }
    game.world->Destroy(game.parent.child(2));
    // Destroying takes effect at the end of the first frame, so the remaining cells are only sure
    // to close up in the second.
    game.Frames(2);
    ExpectPlaces(TopLefts(game.parent), {{90, 0}, {200, 0}, {90, 70}});
}

TEST(RowLayout, PlacesChildrenSideBySideAtTheirOwnSizes) {
    struct Case {
        TextAlign alignment;
        std::vector<Vec2> expected;
    };
    // The children take 100 + 50 + 80 and two gaps of 10, 250 in all, which leaves 150 of the 400:
    // none, half or all of it goes to the left. Vertically each child is aligned by itself, so the
    // 40 high one in 100 starts at 30, 0 or 60.
    for (const Case& c : {Case{TextAlign::MiddleLeft, {{0, 30}, {110, 0}, {170, 20}}},
                          Case{TextAlign::UpperCenter, {{75, 0}, {185, 0}, {245, 0}}},
                          Case{TextAlign::LowerRight, {{150, 60}, {260, 0}, {320, 40}}}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        LayoutGame game({400, 100});
        auto& row = game.world->AddComponent<engine::RowLayout>(game.parent);
        row.spacing = 10;
        row.childAlignment = c.alignment;
        for (Vec2 size : {Vec2{100, 40}, Vec2{50, 100}, Vec2{80, 60}}) game.Child(size);
        game.Awaken();
        game.Frames(2);
        ExpectPlaces(TopLefts(game.parent), c.expected);
    }
}

// A 600-unit viewport over content that the game sizes with its content height.
TEST(ScrollRect, KeepsTheContentInRangeStartingAtTheTop) {
    struct Case {
        const char* name;
        float contentHeight;
        std::vector<float> scrolls;
        float laterHeight;  // the game's new content height, or 0 for none
        float expected;     // how far the content's top has moved up past the viewport's
    };
    // Content of 1200 behind a viewport of 600 can move up by 0 to 600, which is where the two
    // stops come from. Content shorter than the viewport has no range at all and stays at 0.
    const std::vector<Case> cases = {
        {"starts at the top", 1200, {}, 0, 0},
        {"scrolls", 1200, {100}, 0, 100},
        {"stops at the bottom", 1200, {300, 1000}, 0, 600},
        {"stops at the top", 1200, {-50}, 0, 0},
        {"short content rests at the top", 400, {200}, 0, 0},
        {"a cleared list springs back", 1200, {600}, 240, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutGame game({800, 600});
        engine::Node& content = game.Add("Content", &game.parent);
        content.rect().anchorMin = {0, 1};
        content.rect().anchorMax = {1, 1};
        content.rect().pivot = {0.5f, 1};
        content.rect().anchoredPosition = {0, -37};  // a designer's stray offset is corrected too
        content.rect().sizeDelta = {0, c.contentHeight};
        auto& scroll = game.world->AddComponent<engine::ScrollRect>(game.parent);
        scroll.content = content.ref();
        game.Awaken();
        game.Frames(1);
        // The stray offset has to be gone by now: a scroll of 100 added to -37 would end at 63,
        // not at 100.
        for (float s : c.scrolls) scroll.ScrollBy({0, s});
        if (c.laterHeight > 0) content.rect().sizeDelta = {0, c.laterHeight};
        game.Frames(1);
        const Rect view = engine::CanvasRect(game.parent), shown = engine::CanvasRect(content);
        EXPECT_NEAR((shown.y + shown.height) - (view.y + view.height), c.expected, 0.01);
    }
}

}  // namespace
}  // namespace lootline::testing
