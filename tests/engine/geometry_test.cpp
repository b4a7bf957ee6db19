/*
 * Checks where objects on the canvas stand in the world: placement from anchors, pivot, size and
 * offset, movement in world units, and whether a position already asked for is given up once
 * something above the object changes. The tests build small trees in a started game and compare
 * world positions. The parameterised part applies one change to two equal trees, only one of which
 * was asked for positions beforehand, and requires the same answers from both.
 */
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "engine/layout/row_layout.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// The reference canvas of 1080 x 1920 UI units spans 10 world units of height.
class GeometryTest : public ::testing::Test {
protected:
    GeometryTest() { game.Start(); }

    TestGame game;
};

TEST_F(GeometryTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    auto& panel = game.Add("Panel");
    panel.rect().anchorMin = {0, 0};
    panel.rect().anchorMax = {1, 1};
    panel.rect().sizeDelta = {0, 0};
    auto& item = game.Add("Item", &panel);
    // The panel fills the canvas, so its top left corner is 540 units left of the centre and 960
    // above it. The item's pivot is its own top left corner, so the offset puts that corner at
    // (-432, 864), which the checks below scale by k.
    item.rect().anchorMin = item.rect().anchorMax = {0, 1};  // top left corner
    item.rect().pivot = {0, 1};
    item.rect().sizeDelta = {216, 192};
    item.rect().anchoredPosition = {108, -96};

    const float k = 10.0f / 1920;
    const Rect r = item.worldRect();
    EXPECT_NEAR(r.x, (-540 + 108) * k, 1e-5);
    EXPECT_NEAR(r.y + r.height, (960 - 96) * k, 1e-5);
    EXPECT_NEAR(r.width, 216 * k, 1e-5);
    EXPECT_NEAR(r.height, 192 * k, 1e-5);
}

TEST_F(GeometryTest, TranslateMovesAlongOwnAxesInWorldUnits) {
    auto& parent = game.Add("Parent");
    parent.rect().scale = {2, 2};
    auto& strip = game.Add("Strip", &parent);
    // Under the doubled parent scale the strip stands 15011.6 canvas units out, about 78 world
    // units, so a small step must survive at a large coordinate. The scale must also be divided
    // out: 3 world units are 576 canvas units but 288 of the strip's own.
    strip.rect().anchoredPosition = {7505.8f, 0};
    const Vec2 before = strip.worldPosition();

    strip.Translate({-3, 0});
    EXPECT_NEAR(strip.worldPosition().x - before.x, -3, 1e-4);
    EXPECT_NEAR(strip.worldPosition().y, before.y, 1e-4);

    strip.rect().rotation = 90;  // its own x axis now points up the screen
    const Vec2 turned = strip.worldPosition();
    strip.Translate({1, 0});
    EXPECT_NEAR(strip.worldPosition().x, turned.x, 1e-4);
    EXPECT_NEAR(strip.worldPosition().y - turned.y, 1, 1e-4);
}

// Each object keeps its world transform until something moves it. A twin tree that is changed
// before anyone asks where it is shows where the kept one must be.
struct ParentChange {
    const char* name;
    std::function<void(engine::Node& parent)> apply;
};

// GoogleTest finds this through the argument's namespace and prints the name of a failing case, so
// it must stay beside ParentChange.
void PrintTo(const ParentChange& c, std::ostream* os) { *os << c.name; }

class ParentChangeTest : public GeometryTest, public ::testing::WithParamInterface<ParentChange> {
protected:
    // Outer > Parent > Child > Grandchild, with offsets, anchors and a pivot that make every
    // rule of placement count.
    engine::Node& Build(const std::string& name) {
        auto& outer = game.Add(name);
        outer.rect().sizeDelta = {600, 400};
        auto& parent = game.Add("Parent", &outer);
        // The anchors span 450 x 200 of the outer 600 x 400, and sizeDelta makes that 410 x 220.
        // Further down, the grandchild stretches over the 80 x 50 child less 10 each way, which
        // gives 70 x 40.
        parent.rect().anchorMin = {0.25f, 0};
        parent.rect().anchorMax = {1, 0.5f};
        parent.rect().sizeDelta = {-40, 20};
        parent.rect().anchoredPosition = {30, -10};
        auto& child = game.Add("Child", &parent);
        child.rect().anchorMin = child.rect().anchorMax = {1, 1};
        child.rect().pivot = {0, 1};
        child.rect().sizeDelta = {80, 50};
        child.rect().anchoredPosition = {-100, -20};
        auto& grandchild = game.Add("Grandchild", &child);
        grandchild.rect().anchorMin = {0, 0};
        grandchild.rect().anchorMax = {1, 1};
        grandchild.rect().sizeDelta = {-10, -10};
        return outer;
    }
};

TEST_P(ParentChangeTest, IsSeenBelowTheParentAtOnce) {
    auto& asked = Build("Asked");
    auto& fresh = Build("Fresh");
    auto& grandchild = *asked.Find("Parent/Child/Grandchild");
    // Asking now gives the first tree world transforms to keep. Without it both trees would be
    // equally fresh, and comparing them would prove nothing.
    const Vec2 before = grandchild.worldPosition();
    (void)grandchild.worldRect();

    GetParam().apply(*asked.Find("Parent"));
    GetParam().apply(*fresh.Find("Parent"));
    auto& twin = *fresh.Find("Parent/Child/Grandchild");
    EXPECT_NE(grandchild.worldPosition(), before) << "the change moves the grandchild";
    // Exact equality is fair here, since both trees start from the same numbers and receive the
    // same change.
    EXPECT_EQ(grandchild.worldPosition(), twin.worldPosition());
    EXPECT_EQ(grandchild.worldRect(), twin.worldRect());
    EXPECT_EQ(grandchild.UiToWorld({7, -3}), twin.UiToWorld({7, -3}));
    EXPECT_EQ(grandchild.LocalRect(), twin.LocalRect());
}

void MoveTo(engine::Node& p) { p.rect().anchoredPosition = {-50, 70}; }
void Stretch(engine::Node& p) { p.rect().anchorMax = {0.75f, 1}; }
void Resize(engine::Node& p) { p.rect().sizeDelta = {100, 300}; }
void Repivot(engine::Node& p) { p.rect().pivot = {0, 1}; }
void Turn(engine::Node& p) { p.rect().rotation = 30; }
void Rescale(engine::Node& p) { p.rect().scale = {2, 0.5f}; }
// Reaches above the object it is given, so the change has to pass down three levels. The parent
// becomes 0.75 * 900 - 40 = 635 wide.
void ResizeOuter(engine::Node& p) { p.parent()->rect().sizeDelta = {900, 100}; }
void Step(engine::Node& p) { p.Translate({0.5f, 0.25f}); }
void Place(engine::Node& p) { p.SetLocalPosition({12, 34}); }

const ParentChange kParentChanges[] = {
    {"Position", MoveTo},
    {"Anchors", Stretch},
    {"Size", Resize},
    {"Pivot", Repivot},
    {"Rotation", Turn},
    {"Scale", Rescale},
    {"Rotate", [](engine::Node& p) { p.Rotate(-45); }},
    {"Translate", Step},
    {"SetLocalPosition", Place},
    {"OuterSize", ResizeOuter},
};

INSTANTIATE_TEST_SUITE_P(Changes, ParentChangeTest, ::testing::ValuesIn(kParentChanges),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GeometryTest, ARowThatPlacesAChildMovesItWhereverItWasAskedFor) {
    auto& row = game.Add("Row");
    row.rect().sizeDelta = {1000, 200};
    game.world->AddComponent<engine::RowLayout>(row).spacing = 20;
    auto& first = game.Add("First", &row);
    first.rect().sizeDelta = {100, 100};
    auto& second = game.Add("Second", &row);
    second.rect().sizeDelta = {100, 100};
    game.Awaken();
    game.Frames(1);
    const float k = 10.0f / 1920;
    // The row's left edge is at -500. The second child starts after 100 + 20 units and its centre
    // is 50 further on, at 170.
    EXPECT_NEAR(second.worldPosition().x, (-500 + 170) * k, 1e-5);

    first.rect().sizeDelta = {300, 100};  // the row places the second further right
    game.Frames(1);
    // Now 300 + 20 + 50 = 370. The position read above must not be given again.
    EXPECT_NEAR(second.worldPosition().x, (-500 + 370) * k, 1e-5);
}

TEST_F(GeometryTest, ACloneStandsAtItsNewParentAndFollowsIt) {
    auto& list = game.Add("List");
    list.rect().anchoredPosition = {-200, 100};
    auto& item = game.Add("Item", &list);
    item.rect().anchoredPosition = {50, 50};
    auto& other = game.Add("Other");
    other.rect().anchoredPosition = {300, -400};
    game.Awaken();
    (void)item.worldPosition();
    (void)other.worldPosition();

    auto& copy = static_cast<engine::Node&>(game.world->Instantiate(item, other));
    // The copy does not carry over the item's (50, 50) offset: it stands exactly on its new
    // parent.
    EXPECT_EQ(copy.worldPosition(), other.worldPosition());
    other.rect().anchoredPosition = {0, 0};
    EXPECT_EQ(copy.worldPosition(), other.worldPosition());
    EXPECT_NE(item.worldPosition(), copy.worldPosition());
}

}  // namespace
}  // namespace lootline::testing
