#include <gtest/gtest.h>

#include "../../support/test_game.h"
#include "engine/layout/rect_mask.h"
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
    label.backgroundColor = Color{0, 0, 0, 0.6f};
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

// A caption drawn in a box of its object's rectangle lies, strip and text, where a label object
// of that box did, and is left out or clipped as that object was by a mask it lies across.
TEST(TextBackground, ALabelInABoxOfItsObjectIsDrawnAsALabelObjectOfThatBoxWas) {
    struct Case {
        const char* where;
        Vec2 position;
        float rotation;
        std::size_t commands;  // for each of the two forms
    };
    // The viewport spans y from -200 to 200; a button is 262.5 tall, its caption 57.5.
    const Case cases[] = {
        {"inside, turned", {0, 0}, 20, 2},
        {"caption cut by the viewport's edge", {0, -100}, 0, 2},
        {"caption below the viewport, picture across its edge", {0, -250}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        testing::TestGame game;
        game.Start();
        Node& viewport = game.Add("Viewport");
        viewport.rect().sizeDelta = {1000, 400};
        game.world->AddComponent<RectMask>(viewport);
        const auto caption = [](Text& label) -> Text& {
            label.text = "1200 p";
            label.background = Sprite{"ui/panel"};
            label.backgroundColor = Color{0, 0, 0, 0.6f};
            label.backgroundPadding = {10, 0};
            label.raycastTarget = false;
            return label;
        };
        const auto button = [&](const char* name) -> Node& {
            Node& node = game.Add(name, &viewport);
            node.rect().anchoredPosition = c.position;
            node.rect().sizeDelta = {330, 210};
            node.rect().scale = {0.75f, 1.25f};
            node.rect().rotation = c.rotation;
            return node;
        };
        Text& boxed = caption(game.world->AddComponent<Text>(button("Own")));
        boxed.boxAnchor = {0.5f, 0};
        boxed.boxSize = {180, 46};
        Node& price = game.Add("Price", &button("Old"));
        price.rect().anchorMin = price.rect().anchorMax = price.rect().pivot = {0.5f, 0};
        price.rect().sizeDelta = {180, 46};
        caption(game.world->AddComponent<Text>(price));
        game.Awaken();

        ScenePainter painter;
        PointerInput input;
        DrawList frame;
        painter.Paint(*game.world, input, frame);
        ASSERT_EQ(frame.commands.size(), 2 * c.commands);
        for (std::size_t i = 0; i < c.commands; ++i) {
            DrawCommand own = frame.commands[i];
            const DrawCommand& old = frame.commands[c.commands + i];
            own.owner = old.owner;  // each label's texture is its own
            EXPECT_EQ(own, old) << "command " << i;
        }
    }
}

}  // namespace
}  // namespace lootline::engine
