#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/layout/design_height.h"
#include "engine/runner/script_host.h"
#include "offscreen_game.h"

namespace lootline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A scripted tap goes through hit-testing of the drawn frame, as a finger would.
TEST(WindowTaps, ReachOnlyWhatAPlayerCouldTap) {
    // One object and what a tap on it must do: either the recorder gets exactly these calls, or
    // the tap fails with a message containing this text.
    struct Case {
        std::string path;
        std::vector<std::int32_t> calls;  // what the bound operation received
        std::string failure;              // empty: the tap lands
    };
    const std::vector<Case> cases = {
        {"Canvas/Buy", {7}, ""},
        {"Canvas/List/Viewport/Content/Item4", {104}, ""},
        {"Canvas/Disabled", {}, "not interactable"},
        {"Canvas/Gone", {}, "not active in hierarchy"},
        {"Canvas/Covered", {}, "covered by Canvas/Cover"},
        {"Canvas/List/Viewport/Content/Item7", {}, "outside the viewport Canvas/List/Viewport"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new game for each case, so the recorder starts empty and no earlier tap can leave its
        // mark on the next.
        OffscreenGame game;
        if (c.failure.empty()) {
            game.host->Tap(*game.world, c.path);
        } else {
            // The tap has to throw; coming back normally is reported as a failure, since the
            // comparison of calls alone would not show that the script was left uninformed.
            try {
                game.host->Tap(*game.world, c.path);
                ADD_FAILURE() << "the tap landed";
            } catch (const engine::ScriptFailure& e) {
                EXPECT_THAT(e.what(), HasSubstr(c.failure));
            }
        }
        // Checked on both paths: a refused tap must also leave the bound operation uncalled.
        EXPECT_EQ(game.recorder().taps, c.calls);
    }
}

TEST(WindowTaps, AMovedParentCarriesItsChildsHitAreaWithIt) {
    OffscreenGame game;
    const Vec2 before = game.CenterOf("Canvas/List/Viewport/Content/Item1");
    // Only the list is moved, yet its grandchild's centre has to shift by the same 200 units, and
    // the tap has to land at the new place.
    game.Node("Canvas/List").rect().anchoredPosition.x += 200;
    // Lays out and takes up the moved list; the pointer calls below are tested against the frame
    // this leaves.
    game.Frames(1);
    const Vec2 after = game.CenterOf("Canvas/List/Viewport/Content/Item1");
    EXPECT_NEAR(after.x - before.x, 200, 0.01);
    engine::PointerInput& input = game.renderer->input();
    input.Down(*game.world, game.renderer->frame(), after);
    input.Up(*game.world, game.renderer->frame(), after);
    EXPECT_THAT(game.recorder().taps, ElementsAre(101));
}

TEST(WindowTaps, ScrollingBringsAnItemIntoReach) {
    OffscreenGame game;
    engine::PointerInput& input = game.renderer->input();
    const Vec2 at = game.CenterOf("Canvas/List/Viewport/Content/Item1");
    // A drag upward moves the content up; the press on Item1 becomes a scroll, not a tap.
    input.Down(*game.world, game.renderer->frame(), at);
    // Canvas y grows upward, so these offsets are an upward drag of 300 units in all: 150 at the
    // move and the rest by the release.
    input.Move(*game.world, game.renderer->frame(), at + Vec2{0, 150});
    input.Up(*game.world, game.renderer->frame(), at + Vec2{0, 300});
    game.Frames(1);
    EXPECT_THAT(game.recorder().taps, IsEmpty());
    // Before scrolling, this same tap is refused as outside the viewport, so its success shows
    // that the drag moved the content.
    game.host->Tap(*game.world, "Canvas/List/Viewport/Content/Item7");
    EXPECT_THAT(game.recorder().taps, ElementsAre(107));
}

TEST(WindowTaps, WheelScrollsAndStopsAtTheEnds) {
    OffscreenGame game;
    engine::Node& content = game.Node("Canvas/List/Viewport/Content");
    const float top = content.rect().anchoredPosition.y;
    // One notch down raises the content by 120 units, which brings lower rows into view.
    game.renderer->input().Wheel(game.renderer->frame(), game.CenterOf("Canvas/List"), {0, -1});
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.y, top + 120);
    // Far past the end: the content's bottom rests on the viewport's (1200 - 600 of travel).
    game.renderer->input().Wheel(game.renderer->frame(), game.CenterOf("Canvas/List"), {0, -50});
    // Fifty notches at 120 units would be 6000, so the position is held at the end of the 600
    // units of travel.
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.y, top + 600);
    game.renderer->input().Wheel(game.renderer->frame(), game.CenterOf("Canvas/List"), {0, 50});
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.y, top);
}

TEST(WindowInput, DraggingTheSliderSetsItsValue) {
    OffscreenGame game;
    engine::PointerInput& input = game.renderer->input();
    Slider& slider = *game.Node("Canvas/Volume").GetComponent<Slider>();
    // The rectangle's x and y are its left and bottom edges, so a value v lies at x + width * v:
    // 0.75 is three quarters of the way along.
    const Rect track = engine::CanvasRect(game.Node("Canvas/Volume"));
    const float y = track.y + track.height / 2;
    input.Down(*game.world, game.renderer->frame(), game.CenterOf("Canvas/Volume/Handle Slide Area/Handle"));
    input.Move(*game.world, game.renderer->frame(), {track.x + track.width * 0.75f, y});
    EXPECT_FLOAT_EQ(slider.value, 0.75f);
    // The press on the handle and the move together make one change call, 11.
    EXPECT_THAT(game.recorder().taps, ElementsAre(11));
    // The release is 100 units left of the track, so the value is held at 0. The release point
    // itself counts as a change, hence the second 11 before the closing 12.
    input.Up(*game.world, game.renderer->frame(), {track.x - 100, y});
    EXPECT_FLOAT_EQ(slider.value, 0);
    // Each change, then the release once, after the last change.
    EXPECT_THAT(game.recorder().taps, ElementsAre(11, 11, 12));
    // The layout follows: the fill ends and the handle stands at the value.
    game.Frames(1);
    EXPECT_FLOAT_EQ(game.Node("Canvas/Volume/Fill Area/Fill").rect().anchorMax.x, 0);
    EXPECT_FLOAT_EQ(game.Node("Canvas/Volume/Handle Slide Area/Handle").rect().anchorMin.x, 0);
}

TEST(WindowInput, TypingEditsTheFocusedFieldByCharacters) {
    OffscreenGame game;
    engine::PointerInput& input = game.renderer->input();
    InputField& field = *game.Node("Canvas/Name").GetComponent<InputField>();
    input.TypeText("lost");  // nothing has focus yet
    EXPECT_EQ(field.text, "");
    const Vec2 at = game.CenterOf("Canvas/Name");
    // A press and release on the field gives it focus, and typing goes there from now on.
    input.Down(*game.world, game.renderer->frame(), at);
    input.Up(*game.world, game.renderer->frame(), at);
    input.TypeText("Привет");
    // Each of these Cyrillic letters takes two bytes in UTF-8, so Backspace has to remove a whole
    // character; dropping one byte would leave broken text.
    input.Key(engine::EditKey::Backspace);
    EXPECT_EQ(field.text, "Приве");
    input.Key(engine::EditKey::Home);
    input.TypeText("Ё");
    input.Key(engine::EditKey::End);
    // The field holds six characters by now, Ё and Приве, so six more fit: "т, мир". The rest of
    // the typed text is dropped.
    input.TypeText("т, мир! и ещё");  // the field takes 12 characters at most
    EXPECT_EQ(field.text,
              "ЁПриве"
              "т, мир");
    input.Key(engine::EditKey::Enter);
    input.TypeText("!");
    EXPECT_EQ(field.text,
              "ЁПриве"
              "т, мир");
}

// A landscape phone: the body keeps the design's height between the bars, a list inside it
// scrolls first and hands the wheel on at its end, and what is behind a bar cannot be tapped.
TEST(ShortColumn, TheBodyScrollsBetweenTheBarsAndBringsAPanelIntoView) {
    OffscreenGame game(844, 390, LOOTLINE_SOURCE_DIR "/tests/fixtures/sdl/short_column.json");
    engine::ScriptHost& host = *game.host;
    engine::PointerInput& input = game.renderer->input();
    const auto visible = [&](const std::string& path) {
        game.Frames(1);
        const Rect r = engine::CanvasRect(game.Node(path));
        const Rect clip = *game.Node("Canvas/Body").GetComponent<engine::DesignHeight>()->clip();
        return r.y >= clip.y - 0.01f && r.y + r.height <= clip.y + clip.height + 0.01f;
    };
    host.Tap(*game.world, "Canvas/Body/High");
    EXPECT_THROW(host.Tap(*game.world, "Canvas/Body/Low"), engine::ScriptFailure);
    const Vec2 list = game.CenterOf("Canvas/Body/List");
    engine::Node& content = game.Node("Canvas/Body/List/Content");
    input.Wheel(game.renderer->frame(), list, {0, -50});
    EXPECT_NEAR(content.rect().anchoredPosition.y, 400, 0.01f);
    EXPECT_TRUE(visible("Canvas/Body/High"));
    input.Wheel(game.renderer->frame(), list, {0, -50});
    EXPECT_NEAR(content.rect().anchoredPosition.y, 400, 0.01f);
    game.Frames(1);
    host.Tap(*game.world, "Canvas/Body/Low");
    EXPECT_THROW(host.Tap(*game.world, "Canvas/Body/High"), engine::ScriptFailure);
    EXPECT_THAT(game.recorder().taps, ElementsAre(1, 2));
    // A drag down on the body itself takes it back to its top.
    const Vec2 low = game.CenterOf("Canvas/Body/Low");
    input.Down(*game.world, game.renderer->frame(), low);
    input.Move(*game.world, game.renderer->frame(), low + Vec2{0, -500});
    input.Up(*game.world, game.renderer->frame(), low + Vec2{0, -1000});
    EXPECT_TRUE(visible("Canvas/Body/High"));
    EXPECT_FALSE(visible("Canvas/Body/Panel"));
    game.Node("Canvas/Body/Panel").SetActive(true);
    EXPECT_TRUE(visible("Canvas/Body/Panel"));
    // Another page (another first active child) starts at the top, and the fling of a swipe
    // on the page before does not carry it down again.
    host.Drag(*game.world, "Canvas/Body/Panel", {0, 100});
    game.Node("Canvas/Body/High").SetActive(false);
    game.Frames(30);
    EXPECT_NEAR(game.Node("Canvas/Body").rect().anchoredPosition.y, 0, 0.01f);
}

}  // namespace
}  // namespace lootline::testing
