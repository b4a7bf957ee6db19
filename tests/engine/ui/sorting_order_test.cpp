/*
 * Paints four overlapping full-screen nodes and reads the frame's hit list, which runs from back
 * to front. The same list answers what lies under a point, so a tap reaches the node drawn last
 * there.
 */
#include "engine/ui/sorting_order.h"

#include <gtest/gtest.h>

#include "../../support/test_game.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/scene_painter.h"
#include "platform/widgets.h"

namespace lootline::engine {
namespace {

TEST(SortingOrder, ARootIsDrawnAndTappedByItsOrderThenByTreeOrder) {
    testing::TestGame game;
    game.Start();
    auto screen = [&](const char* name, int order, bool withOrder) -> Node& {
        Node& node = game.Add(name);
        // Anchors from 0 to 1 with no extra size stretch the node over its parent, so the four
        // overlap at the point tapped below.
        node.rect().anchorMin = {0, 0};
        node.rect().anchorMax = {1, 1};
        node.rect().sizeDelta = {0, 0};
        game.world->AddComponent<Image>(node);
        if (withOrder) game.world->AddComponent<SortingOrder>(node).order = order;
        return node;
    };
    Node& loading = screen("Loading", 100, true);
    Node& below = screen("Below", -1, true);
    // This one gets no SortingOrder at all and must still sort as 0, between -1 and 100.
    Node& canvas = screen("Canvas", 0, false);
    Node& popup = screen("Popup", 0, true);
    game.Awaken();

    ScenePainter painter;
    PointerInput input;
    DrawList frame;
    painter.Paint(*game.world, input, frame);
    ASSERT_EQ(frame.hits.size(), 4u);
    EXPECT_EQ(frame.hits[0].node, &below);
    EXPECT_EQ(frame.hits[1].node, &canvas);
    // Canvas and Popup tie at 0, so the one added later lies on top.
    EXPECT_EQ(frame.hits[2].node, &popup);
    EXPECT_EQ(frame.hits[3].node, &loading);
    EXPECT_EQ(frame.TopAt({0, 0}), &loading);

    loading.SetActive(false);
    painter.Paint(*game.world, input, frame);
    EXPECT_EQ(frame.TopAt({0, 0}), &popup);
}

}  // namespace
}  // namespace lootline::engine
