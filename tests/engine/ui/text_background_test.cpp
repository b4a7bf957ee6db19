#include <gtest/gtest.h>

#include "../../support/test_game.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/scene_painter.h"
#include "platform/widgets.h"

namespace lootline::engine {
namespace {

// A label's strip stands in for a picture behind it: the same command, under the label's own,
// wherever the button lies and whatever the label says.
TEST(TextBackground, IsDrawnAsAPictureOfThePaddedRectangleBehindTheLabelWouldBe) {
    testing::TestGame game;
    game.Start();
    const auto button = [&](const char* name, Vec2 position) -> Node& {
        Node& node = game.Add(name);
        node.rect().anchoredPosition = position;
        node.rect().sizeDelta = {330, 210};
        node.rect().scale = {0.75f, 1.25f};
        return node;
    };
    const auto atBottom = [&](Node& node, Vec2 size) {
        node.rect().anchorMin = node.rect().anchorMax = {0.5f, 0};
        node.rect().pivot = {0.5f, 0};
        node.rect().sizeDelta = size;
    };
    Node& two = button("Two", {-187.3f, 411.9f});
    Node& strip = game.Add("PriceStrip", &two);
    atBottom(strip, {200, 46});
    auto& picture = game.world->AddComponent<Image>(strip);
    picture.sprite = Sprite{"ui/panel"};
    picture.color = {0, 0, 0, 0.6f};
    Node& one = button("One", {-187.3f, 411.9f});
    Node& price = game.Add("Price", &one);
    atBottom(price, {180, 46});
    auto& label = game.world->AddComponent<Text>(price);
    label.background = Sprite{"ui/panel"};
    label.backgroundColor = {0, 0, 0, 0.6f};
    label.backgroundPadding = {10, 0};
    label.text = "1200 p";
    game.Awaken();

    ScenePainter painter;
    PointerInput input;
    DrawList frame;
    painter.Paint(*game.world, input, frame);
    ASSERT_EQ(frame.commands.size(), 3u);
    EXPECT_EQ(frame.commands[1], frame.commands[0]);
    EXPECT_EQ(frame.commands[2].kind, DrawCommand::Kind::Text);

    label.text.clear();
    painter.Paint(*game.world, input, frame);
    ASSERT_EQ(frame.commands.size(), 2u);
    EXPECT_EQ(frame.commands[1], frame.commands[0]);
}

}  // namespace
}  // namespace lootline::engine
