#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lootline::testing
