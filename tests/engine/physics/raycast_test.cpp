/*
 * Checks what rays and point queries hit, and above all that they see colliders where they stand
 * at the moment of the call. Most tests build boxes, let the physics backend meet them in a first
 * frame, then change something and cast again without running a frame. Parameterised groups repeat
 * this for ways of moving an ancestor, ways of taking a collider out, and collider shapes.
 * Positions are written in UI units and multiplied by kUnit, because the physics calls work in
 * world units.
 */
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/layout/rect_mask.h"
#include "platform/physics.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// The reference canvas of 1080 x 1920 UI units spans 10 world units of height; a root at the
// origin has its pivot at world (0, 0).
constexpr float kUnit = 10.0f / 1920;

class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() { game.Start(); }

    Collider2D& ColliderOn(engine::Node& node) { return game.world->AddComponent<Collider2D>(node); }

    // The collider keeps its default size, which the tests below rely on to reach 50 units each
    // way from the object's position.
    engine::Node& Box(const std::string& name, Vec2 at, engine::Node* parent = nullptr) {
        auto& node = game.Add(name, parent);
        node.rect().anchoredPosition = at;
        ColliderOn(node);
        return node;
    }

    // The backend meets the world in its first step.
    void Begin() {
        game.Awaken();
        game.Frames(1);
    }

    // A ray straight up the screen from (x, y) in UI units.
    std::optional<RaycastHit> Up(float x, float y = -500) {
        // Starting at -500 puts the origin well below the boxes, so the expected distances are 500
        // plus the height of the surface that is hit.
        return game.platform().physics.Raycast(Vec2{x, y} * kUnit, {0, 1});
    }

    TestGame game;
};

TEST_F(RaycastTest, AMovedParentCarriesItsChildsColliderWithIt) {
    auto& holder = game.Add("Holder");
    Box("Box", {0, 0}, &holder);
    Begin();
    ASSERT_TRUE(Up(0));

    holder.rect().anchoredPosition = {300, 0};
    // No frame has run since the parent moved, so the cast itself must take the new place into
    // account. The same checks after a frame show that the regular step agrees.
    EXPECT_FALSE(Up(0)) << "the collider stayed where its parent was";
    ASSERT_TRUE(Up(300));
    EXPECT_EQ(Up(300)->object().name(), "Box");
    game.Frames(1);
    EXPECT_FALSE(Up(0));
    EXPECT_TRUE(Up(300));
}

TEST_F(RaycastTest, HitsTheNearestOfTwoBoxes) {
    auto& near = Box("Near", {0, 0});
    auto& far = Box("Far", {0, 300});
    Begin();

    const auto up = game.platform().physics.Raycast({0, -1}, {0, 1});
    ASSERT_TRUE(up);
    EXPECT_EQ(&up->object(), &near);
    // The lower edge of the near box is 50 units below the origin, about 0.26 world units, so a
    // ray starting 1 below travels about 0.74.
    EXPECT_NEAR(up->distance, 1 - 50 * kUnit, 1e-4);
    EXPECT_NEAR(up->point.x, 0, 1e-4);
    EXPECT_NEAR(up->point.y, -50 * kUnit, 1e-4);

    // The direction need not be of unit length.
    const auto down = game.platform().physics.Raycast({0, 5}, {0, -3});
    ASSERT_TRUE(down);
    EXPECT_EQ(&down->object(), &far);
    // The far box ends at 350 units, about 1.82, which leaves about 3.18 world units. The distance
    // must not be counted in lengths of the direction vector, which would give a third of that.
    EXPECT_NEAR(down->distance, 5 - 350 * kUnit, 1e-4);
}

// A ray along the edge two items share hits both at the same distance. Whichever collider
// took part first, the one earlier in tree order wins.
TEST_F(RaycastTest, ASharedEdgeGoesToTheEarlierInTreeOrder) {
    for (const bool earlierJoinsFirst : {true, false}) {
        TestGame fresh;
        fresh.Start();
        // Separate parents make the tree order depend on A coming before B. The boxes then span
        // -100 to 0 and 0 to 100, so the ray at x = 0 runs along the edge of both.
        auto& earlier = fresh.Add("Earlier", &fresh.Add("A"));
        auto& later = fresh.Add("Later", &fresh.Add("B"));
        earlier.rect().anchoredPosition = {-50, 0};
        later.rect().anchoredPosition = {50, 0};
        fresh.Awaken();
        fresh.world->AddComponent<Collider2D>(earlierJoinsFirst ? earlier : later);
        fresh.Frames(1);
        // Joins after the backend's first step and is cast at without another frame, so the order
        // of joining really differs between the two rounds.
        fresh.world->AddComponent<Collider2D>(earlierJoinsFirst ? later : earlier);

        const auto hit = fresh.platform().physics.Raycast({0, -1}, {0, 1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->object(), &earlier)
            << (earlierJoinsFirst ? "earlier joined first" : "later joined first");
    }
}

// A body is placed again only when its object moved; every way a parent two levels up moves
// it must reach the body in the same frame.
struct Move {
    const char* name;
    std::function<void(engine::Node& grandparent)> apply;
    float x;  // where the box now stands, in UI units
};

void PrintTo(const Move& c, std::ostream* os) { *os << c.name; }

class RaycastMoveTest : public RaycastTest, public ::testing::WithParamInterface<Move> {};

TEST_P(RaycastMoveTest, AMovedGrandparentCarriesTheColliderAtOnce) {
    auto& grandparent = game.Add("Grandparent");
    grandparent.rect().sizeDelta = {400, 400};
    auto& parent = game.Add("Parent", &grandparent);
    // Anchored to the middle of the grandparent's right edge, so the box starts at x = 200 and
    // depends on the grandparent's size, pivot, scale and rotation as well as its position.
    parent.rect().anchorMin = parent.rect().anchorMax = {1, 0.5f};
    auto& box = Box("Box", {0, 0}, &parent);
    // A collider of 20 units pins the box down to within 10 units of the expected x.
    box.GetComponent<Collider2D>()->size = {20, 20};
    Begin();
    ASSERT_TRUE(Up(200));

    GetParam().apply(grandparent);
    ASSERT_TRUE(Up(GetParam().x)) << "the collider did not follow";
    EXPECT_EQ(&Up(GetParam().x)->object(), &box);
    EXPECT_FALSE(Up(200));
    game.Frames(1);
    EXPECT_TRUE(Up(GetParam().x));
}

void Shift(engine::Node& g) { g.rect().anchoredPosition = {100, 0}; }
void Widen(engine::Node& g) { g.rect().sizeDelta = {800, 400}; }
void PivotLeft(engine::Node& g) { g.rect().pivot = {0, 0.5f}; }
void Halve(engine::Node& g) { g.rect().scale = {0.5f, 1}; }
// Translate takes world units, unlike the other changes, so the 100 units are converted first.
void StepLeft(engine::Node& g) { g.Translate(Vec2{-100, 0} * kUnit); }

// The box stands on the grandparent's right edge, 200 from its centre. A width of 800 moves that
// edge to 400, and so does a pivot on the left edge at the origin, with the full 400 to its right.
// Half the scale gives 100, and half a turn gives -200.
const Move kMoves[] = {
    {"Position", Shift, 300},
    {"Size", Widen, 400},
    {"Pivot", PivotLeft, 400},
    {"Scale", Halve, 100},
    {"Rotation", [](engine::Node& g) { g.Rotate(180); }, -200},
    {"Translate", StepLeft, 100},
};

INSTANTIATE_TEST_SUITE_P(Cases, RaycastMoveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RaycastTest, AColliderThatGrowsWhereItStandsIsHitAtItsNewSize) {
    auto& box = Box("Box", {0, 0});
    Begin();
    ASSERT_FALSE(Up(80));
    // The object itself does not move here, so a check of its transform alone would miss the
    // change: the box must now reach to 100 instead of 50.
    box.GetComponent<Collider2D>()->size = {200, 100};
    EXPECT_TRUE(Up(80));
}

// The case strip: items slide under a masked window, and only the ones in it can be found.
TEST_F(RaycastTest, AColliderWhollyOutsideAMaskAboveItIsNotFoundUntilItComesIn) {
    auto& window = game.Add("Window");
    window.rect().sizeDelta = {400, 200};
    game.world->AddComponent<engine::RectMask>(window);
    auto& strip = game.Add("Strip", &window);
    auto& inside = Box("Inside", {200, 0}, &strip);               // half of it past the window's edge
    auto& outside = Box("Outside", {320, 0}, &strip);             // wholly outside
    auto& onMask = game.world->AddComponent<Collider2D>(window);  // the mask clips only what is below it
    onMask.size = {40, 40};
    // Puts the collider at -420 to -380, outside the window's own -200 to 200, where it would be
    // lost if the mask also applied to its own object.
    onMask.offset = {-400, 0};
    Begin();
    // The box spans 150 to 250 and the ray passes beyond the window's edge at 200. It still hits,
    // because the mask drops whole colliders and does not trim those partly inside. With value_or
    // a miss goes through the comparison instead of reading an empty optional.
    EXPECT_EQ(Up(230).value_or(RaycastHit{}).collider, inside.GetComponent<Collider2D>());
    EXPECT_FALSE(Up(320));
    EXPECT_EQ(game.platform().physics.OverlapPoint(Vec2{320, 0} * kUnit), nullptr);
    EXPECT_EQ(Up(-400).value_or(RaycastHit{}).collider, &onMask);

    // The outside box moves from 320 to -180 and now overlaps the window, while the inside one
    // moves from 200 to -300 and ends at -250, short of the window's left edge at -200.
    strip.rect().anchoredPosition = {-500, 0};  // slides in, and is found in the same frame
    EXPECT_EQ(Up(-180).value_or(RaycastHit{}).collider, outside.GetComponent<Collider2D>());
    EXPECT_EQ(game.platform().physics.OverlapPoint(Vec2{-180, 0} * kUnit),
              outside.GetComponent<Collider2D>());
    EXPECT_FALSE(Up(-300)) << "the other went out at the left";
    game.Frames(1);
    EXPECT_TRUE(Up(-180));

    // The window now begins at -500, so the box at -300 is within it again although neither the
    // strip nor the box has moved.
    window.rect().sizeDelta = {1000, 200};  // a wider window shows it again
    EXPECT_EQ(Up(-300).value_or(RaycastHit{}).collider, inside.GetComponent<Collider2D>());
}

struct Removal {
    const char* name;
    std::function<void(engine::Node& box, TestGame& game)> apply;
};

void PrintTo(const Removal& c, std::ostream* os) { *os << c.name; }

class RaycastRemovalTest : public RaycastTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RaycastRemovalTest, MissesAColliderThatNoLongerTakesPart) {
    auto& holder = game.Add("Holder");
    auto& box = Box("Box", {0, 0}, &holder);
    Begin();
    ASSERT_TRUE(Up(0));

    GetParam().apply(box, game);
    // Destruction waits for the end of the frame, so the cases can only be treated alike after
    // one.
    game.Frames(1);
    EXPECT_FALSE(Up(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastRemovalTest,
    ::testing::Values(
        Removal{"InactiveObject", [](engine::Node& box, TestGame&) { box.SetActive(false); }},
        Removal{"InactiveParent", [](engine::Node& box, TestGame&) { box.parent()->SetActive(false); }},
        Removal{"DisabledCollider",
                [](engine::Node& box, TestGame&) { box.GetComponent<Collider2D>()->SetEnabled(false); }},
        Removal{"IgnoreRaycastLayer",
                [](engine::Node& box, TestGame&) { box.GetComponent<Collider2D>()->layer = 2; }},
        Removal{"DestroyedObject", [](engine::Node& box, TestGame& game) { game.world->Destroy(box); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Moves its object in Update and casts the pointer ray at once, as the scrolling strip does.
class SlideAndCast : public Component {
public:
    Vec2 step{};
    std::vector<std::string> seen;

    // The cast follows the move within the same Update, before the frame's physics step can help.
    // An empty string in the list stands for a miss.
    void Update() override {
        gameObject().Translate(step);
        const auto hit = platform().physics.Raycast({0, -1}, {0, 1});
        seen.push_back(hit ? hit->object().name() : "");
    }
};

TEST_F(RaycastTest, SeesAnObjectWhereItMovedEarlierInTheFrame) {
    auto& box = Box("Item", {192, 0});  // one world unit right of the ray
    auto& slider = game.world->AddComponent<SlideAndCast>(box);
    Begin();

    // The step was zero while the world began, so those entries are dropped. The first frame then
    // moves the box by 192 units onto the ray, and the second carries it the same distance past,
    // which gives one hit and one miss.
    slider.seen.clear();
    slider.step = {-1, 0};
    game.Frames(2);
    EXPECT_EQ(slider.seen, (std::vector<std::string>{"Item", ""}));
}

TEST_F(RaycastTest, ClonedTemplateColliderTakesPart) {
    auto& strip = game.Add("Strip");
    auto& prefab = game.world->AddPrefab(std::make_unique<engine::Node>(*game.world, "Item"));
    // The width reaches 150 to each side, past the default 50, so a ray at 120 can only hit the
    // clone if the template's own size was copied.
    ColliderOn(prefab).size = {300, 40};
    Begin();
    // The template stands ready with its collider but must not take part itself.
    EXPECT_FALSE(Up(120));

    Object& clone = game.world->Instantiate(prefab, strip);
    const auto hit = Up(120);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->object(), &clone);
    EXPECT_NEAR(hit->distance, (500 - 20) * kUnit, 1e-4);
}

struct ShapeCase {
    const char* name;
    std::function<void(Collider2D&, engine::Node&)> setup;
    Vec2 origin;                    // UI units; the ray points straight up
    std::optional<float> distance;  // UI units; none for a miss
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RaycastShapeTest : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RaycastShapeTest, HitsOrMisses) {
    auto& parent = game.Add("Parent");
    auto& node = game.Add("Shape", &parent);
    // Runs before Begin, so the backend meets the shape already set up. The parent is there for
    // the case that scales it.
    GetParam().setup(ColliderOn(node), node);
    Begin();

    const auto hit = Up(GetParam().origin.x, GetParam().origin.y);
    // Fatal on a mismatch, so that past the next line both the hit and the expected distance are
    // known to hold a value.
    ASSERT_EQ(hit.has_value(), GetParam().distance.has_value());
    if (!hit) return;
    EXPECT_EQ(&hit->object(), &node);
    EXPECT_NEAR(hit->distance, *GetParam().distance * kUnit, 1e-4);
}

// Changes nothing: the collider is a square box of 100 units unless told otherwise.
void Square(Collider2D&, engine::Node&) {}

void Circle(Collider2D& c, engine::Node&) { c.shape = ColliderShape::Circle; }

void Polygon(Collider2D& c, std::vector<Vec2> points) {
    c.shape = ColliderShape::Polygon;
    c.points = std::move(points);
}

std::vector<Vec2> Decagon(float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36 * 3.14159265f / 180;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// A miss is nullopt, otherwise the distance is 500 plus the height of the surface hit. A box
// turned by 45 degrees reaches 50 * sqrt(2), about 70.7, so x = 65 grazes it about 5.7 below the
// centre and x = 75 passes by. The circle has radius 50, and at x = 30 its lower side is sqrt(2500
// - 900) = 40 down, which gives 460. The side of the ten-cornered polygon is 50 * cos(18°), about
// 47.6, from its centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastShapeTest,
    ::testing::Values(
        ShapeCase{"BoxCentre", Square, {0, -500}, 450},
        ShapeCase{"BoxNearItsEdge", Square, {49, -500}, 450},
        ShapeCase{"BoxBeside", Square, {51, -500}, std::nullopt},
        ShapeCase{"BoxOffsetAside", [](Collider2D& c, engine::Node&) { c.offset = {200, 0}; }, {0, -500}, std::nullopt},
        ShapeCase{"BoxOffsetOntoRay", [](Collider2D& c, engine::Node&) { c.offset = {200, 0}; }, {200, -500}, 450},
        ShapeCase{"BoxScaledByParent",
                  [](Collider2D&, engine::Node& n) { n.parent()->rect().scale = {2, 2}; }, {90, -500}, 400},
        ShapeCase{"BoxTurnedCorner", [](Collider2D&, engine::Node& n) { n.Rotate(45); }, {0, -500},
                  500 - 50 * std::sqrt(2.0f)},
        ShapeCase{"BoxTurnedEdge", [](Collider2D&, engine::Node& n) { n.Rotate(45); }, {65, -500},
                  500 - (50 * std::sqrt(2.0f) - 65)},
        ShapeCase{"BoxTurnedBeside", [](Collider2D&, engine::Node& n) { n.Rotate(45); }, {75, -500}, std::nullopt},
        ShapeCase{"BoxWithoutArea", [](Collider2D& c, engine::Node&) { c.size = {0, 100}; }, {0, -500},
                  std::nullopt},
        ShapeCase{"RayFromInsideBox", Square, {10, 0}, 0},
        ShapeCase{"CircleCentre", Circle, {0, -500}, 450},
        ShapeCase{"CircleOffCentre", Circle, {30, -500}, 460},
        ShapeCase{"CircleBeside", Circle, {55, -500}, std::nullopt},
        ShapeCase{"CircleTakesTheLargerScale",
                  [](Collider2D& c, engine::Node& n) {
                      Circle(c, n);
                      // With the larger factor the radius is 100, so a ray at x = 90 hits; with
                      // the smaller one it would pass at 50.
                      n.rect().scale = {2, 1};
                  },
                  {90, -500}, 500 - std::sqrt(100.0f * 100 - 90 * 90)},
        ShapeCase{"TriangleClockwise",
                  [](Collider2D& c, engine::Node&) { Polygon(c, {{0, 50}, {50, 0}, {-50, 0}}); }, {0, -500}, 500},
        ShapeCase{"TriangleBeside",
                  [](Collider2D& c, engine::Node&) { Polygon(c, {{-50, 0}, {50, 0}, {0, 50}}); }, {60, -500},
                  std::nullopt},
        // An arch: the ray goes up under it, past where its hull would stop it.
        ShapeCase{"ArchUnderside",
                  [](Collider2D& c, engine::Node&) {
                      // The opening lies between -30 and 30 with its ceiling at y = 30, hence 530.
                      // A hull would close it at -50 and give 450.
                      Polygon(c, {{-50, 50}, {-50, -50}, {-30, -50}, {-30, 30}, {30, 30}, {30, -50}, {50, -50}, {50, 50}});
                  },
                  {0, -500}, 530},
        ShapeCase{"ArchLeg",
                  [](Collider2D& c, engine::Node&) {
                      // The same arch met at x = 40, inside the right leg, whose foot is at -50.
                      Polygon(c, {{-50, 50}, {-50, -50}, {-30, -50}, {-30, 30}, {30, 30}, {30, -50}, {50, -50}, {50, 50}});
                  },
                  {40, -500}, 450},
        ShapeCase{"PolygonOfTenPoints", [](Collider2D& c, engine::Node&) { Polygon(c, Decagon(50)); }, {0, -500},
                  500 - 50 * std::cos(18 * 3.14159265f / 180)}),
    [](const auto& test) { return std::string(test.param.name); });

// The roulette's fallback: the collider under a point, found where it stands at the call.
TEST_F(RaycastTest, APointQueryFindsTheColliderThatHoldsThePointSkippingLayerTwo) {
    auto& pointer = Box("Pointer", {0, 0});
    // Both boxes cover the same place and the pointer is made first, so the query has to pass over
    // it to reach the sector.
    pointer.GetComponent<Collider2D>()->layer = 2;
    auto& sector = Box("Sector", {0, 0});
    Begin();
    EXPECT_EQ(game.platform().physics.OverlapPoint({0, 0}), sector.GetComponent<Collider2D>());
    EXPECT_EQ(game.platform().physics.OverlapPoint(Vec2{60, 0} * kUnit), nullptr);

    // Turned away between frames, it is no longer there.
    sector.rect().anchoredPosition = {200, 0};
    // No frame has run since the move, so the point query too must work from the current place.
    EXPECT_EQ(game.platform().physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(game.platform().physics.OverlapPoint(Vec2{200, 0} * kUnit), sector.GetComponent<Collider2D>());
}

TEST_F(RaycastTest, TurningKeepsTheAngleWithinOneTurn) {
    auto& wheel = Box("Wheel", {0, 0});
    // The turns add up to 400250 degrees, which is 1111 full turns and 290 degrees. The tolerance
    // leaves room for rounding gathered over a thousand steps.
    for (int k = 0; k < 1000; ++k) wheel.Rotate(400.25f);
    EXPECT_LT(std::abs(wheel.rect().rotation), 360.0f);
    EXPECT_NEAR(wheel.rect().rotation, std::fmod(400.25 * 1000, 360.0), 0.05);
    // The last frames of a spin turn it by a thousandth of a degree; that must still count.
    const float before = wheel.rect().rotation;
    // Near 290 neighbouring floats are about 0.00003 apart, so the small turn registers. Near an
    // unreduced 400250 they are about 0.03 apart, and adding 0.001 would change nothing.
    wheel.Rotate(0.001f);
    EXPECT_GT(wheel.rect().rotation, before);
}

}  // namespace
}  // namespace lootline::testing
