/*
 * Checks when a trigger contact begins between two colliders: which pairings of the dynamic and
 * trigger flags count, that a contact is told once while it lasts, and what a turning parent or a
 * mask does to it. A test places its nodes, gives them a collider and a logger through Body,
 * awakens the game and then moves nodes between frames. The loggers share the fixture's one
 * journal, and Began drains it, so a comparison covers just the frames since the last drain.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "engine/layout/rect_mask.h"
#include "platform/physics.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

using Journal = std::vector<std::string>;

// Notes "own:other" for every trigger contact that begins on its object.
class TriggerLog : public Component {
public:
    // Borrowed from the fixture and written through unchecked, so it has to be set before the
    // first contact; Body does this as it adds the component.
    Journal* journal = nullptr;
    Collider2D* lastOther = nullptr;

    void OnTriggerEnter2D(Collider2D& other) override {
        lastOther = &other;
        journal->push_back(gameObject().name() + ":" + other.gameObject().name());
    }
};

class TriggerTest : public ::testing::Test {
protected:
    // Awaken is left to the tests, which call it once their nodes and colliders are in place.
    TriggerTest() { game.Start(); }

    Collider2D& Body(engine::Node& node, bool dynamic, bool trigger) {
        auto& collider = game.world->AddComponent<Collider2D>(node);
        collider.dynamic = dynamic;
        collider.isTrigger = trigger;
        game.world->AddComponent<TriggerLog>(node).journal = &journal;
        return collider;
    }

    // What began since the last call, in a fixed order: both sides are told of a contact.
    Journal Began() {
        Journal began;
        // Swapping with an empty list empties the journal too, so the next call reports newer
        // contacts alone.
        began.swap(journal);
        std::sort(began.begin(), began.end());
        return began;
    }

    TestGame game;
    Journal journal;
};

struct PairCase {
    const char* name;
    bool arrowDynamic;
    bool arrowTrigger;
    bool sectorTrigger;
    // Applied to the sector's collider after Body has set its flags.
    std::function<void(Collider2D&)> sectorShape;
    bool begins;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, BeginsOnceWhenTheArrowMovesOntoTheSector) {
    const PairCase& c = GetParam();
    auto& arrow = game.Add("Arrow");
    arrow.rect().anchoredPosition = {500, 0};
    Collider2D& arrowCollider = Body(arrow, c.arrowDynamic, c.arrowTrigger);
    auto& sector = game.Add("Sector");
    Collider2D& sectorCollider = Body(sector, false, c.sectorTrigger);
    c.sectorShape(sectorCollider);
    game.Awaken();
    game.Frames(2);
    // Shows that the pair starts apart, so the contact found below comes from the move.
    ASSERT_TRUE(Began().empty());

    arrow.rect().anchoredPosition = {20, 0};
    game.Frames(1);
    if (!c.begins) {
        EXPECT_TRUE(Began().empty());
        return;
    }
    // Exactly one entry for each side: a report for each convex piece of the star would leave
    // duplicates here.
    EXPECT_EQ(Began(), (Journal{"Arrow:Sector", "Sector:Arrow"}));
    EXPECT_EQ(arrow.GetComponent<TriggerLog>()->lastOther, &sectorCollider);
    EXPECT_EQ(sector.GetComponent<TriggerLog>()->lastOther, &arrowCollider);

    arrow.rect().anchoredPosition = {0, 10};
    game.Frames(3);
    EXPECT_TRUE(Began().empty()) << "staying on the sector begins nothing";
}

// Leaves the collider in the shape it was created with.
void Square(Collider2D&) {}

// Cut into several convex pieces, each of which the arrow overlaps.
void Star(Collider2D& c) {
    c.shape = ColliderShape::Polygon;
    // Tips 80 out on the axes alternate with corners at 15, 15. The straight line between two tips
    // passes through 40, 40, so each corner is a notch and the outline is concave.
    c.points = {{0, 80}, {15, 15}, {80, 0}, {15, -15}, {0, -80}, {-15, -15}, {-80, 0}, {-15, 15}};
}

// A contact needs a dynamic side and a trigger side, on the same collider or on different ones.
// The last two cases each take one of these away.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPairTest,
    ::testing::Values(PairCase{"DynamicTriggerOntoStaticSolid", true, true, false, Square, true},
                      PairCase{"DynamicSolidOntoStaticTrigger", true, false, true, Square, true},
                      PairCase{"DynamicTriggerOntoPolygonPieces", true, true, false, Star, true},
                      PairCase{"NoTriggerInThePair", true, false, false, Square, false},
                      PairCase{"NeitherDynamic", false, true, false, Square, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TriggerTest, BeginsAgainAfterTheTwoCameApart) {
    auto& arrow = game.Add("Arrow");
    Body(arrow, true, true);
    auto& sector = game.Add("Sector");
    Body(sector, false, false);
    game.Awaken();
    game.Frames(1);
    ASSERT_EQ(Began().size(), 2u);

    arrow.rect().anchoredPosition = {500, 0};
    // This frame lets the engine see the two apart; without it the arrow would be back before
    // anything had looked.
    game.Frames(1);
    arrow.rect().anchoredPosition = {0, 0};
    game.Frames(1);
    EXPECT_EQ(Began(), (Journal{"Arrow:Sector", "Sector:Arrow"}));
}

// The wheel's case: the sectors turn under a pointer that stays put.
TEST_F(TriggerTest, TurningParentCarriesASectorUnderTheArrow) {
    auto& wheel = game.Add("Wheel");
    auto& red = game.Add("Red", &wheel);
    red.rect().anchoredPosition = {300, 0};
    Body(red, false, false);
    auto& arrow = game.Add("Arrow");
    arrow.rect().anchoredPosition = {0, 300};
    Body(arrow, true, true).shape = ColliderShape::Circle;
    game.Awaken();
    game.Frames(2);
    ASSERT_TRUE(Began().empty());

    // The quarter turn takes the sector from 300, 0 to 0, 300, where the arrow is, though its own
    // anchoredPosition stays the same.
    wheel.Rotate(90);
    game.Frames(1);
    EXPECT_EQ(Began(), (Journal{"Arrow:Red", "Red:Arrow"}));
}

// Out of a mask's window, a pair that overlaps is not in contact; it begins once they come in.
TEST_F(TriggerTest, APairWhollyOutsideAMaskBeginsWhenItComesIn) {
    auto& window = game.Add("Window");
    window.rect().sizeDelta = {400, 400};
    game.world->AddComponent<engine::RectMask>(window);
    auto& strip = game.Add("Strip", &window);
    strip.rect().anchoredPosition = {1000, 0};
    auto& arrow = game.Add("Arrow", &strip);
    Body(arrow, true, true);
    auto& sector = game.Add("Sector", &strip);
    Body(sector, false, false);
    game.Awaken();
    game.Frames(2);
    EXPECT_TRUE(Began().empty());

    // Both nodes hang from the strip and move alike, so their overlap is unchanged and the mask
    // alone makes the difference.
    strip.rect().anchoredPosition = {0, 0};
    game.Frames(1);
    EXPECT_EQ(Began(), (Journal{"Arrow:Sector", "Sector:Arrow"}));
}

}  // namespace
}  // namespace lootline::testing
