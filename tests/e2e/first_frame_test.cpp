// What a first visit's first frame draws: the browser's first download holds exactly those
// pictures (web/first-download.txt), so that the first frame waits for nothing that follows
// it, and the first download carries no picture the first frame does not draw.

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/fixed_system_language.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/scene_painter.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

std::set<std::string> FirstDownloadPictures() {
    std::ifstream list(LOOTLINE_SOURCE_DIR "/web/first-download.txt");
    std::set<std::string> names;
    const std::string sprites = "sprites/";
    for (std::string line; std::getline(list, line);) {
        if (line.starts_with(sprites)) names.insert(line.substr(sprites.size()));
    }
    return names;
}

// In either language, on a phone and on a landscape window.
TEST(FirstFrame, DrawsExactlyThePicturesOfTheBrowsersFirstDownload) {
    std::set<std::string> drawn;
    for (const char* locale : {"en_US", "ru_RU"}) {
        for (const Vec2 window : {Vec2{390, 844}, Vec2{1200, 675}}) {
            TestGame game;
            game.services.language = std::make_unique<engine::FixedSystemLanguage>(locale);
            game.Start(kShippedScene);
            game.Awaken();
            const engine::CanvasView view(game.world->settings, window, {});
            game.world->SetScreen(view.areas());
            game.Frames(1);
            engine::ScenePainter painter;
            engine::DrawList frame;
            painter.Paint(*game.world, engine::PointerInput{}, frame);
            for (const engine::DrawCommand& command : frame.commands) {
                if (command.kind == engine::DrawCommand::Kind::Sprite) drawn.insert(command.sprite.name);
            }
        }
    }
    const std::set<std::string> listed = FirstDownloadPictures();
    std::vector<std::string> unlisted, undrawn;
    std::ranges::set_difference(drawn, listed, std::back_inserter(unlisted));
    std::ranges::set_difference(listed, drawn, std::back_inserter(undrawn));
    EXPECT_EQ(unlisted, std::vector<std::string>{}) << "drawn, but not in web/first-download.txt";
    EXPECT_EQ(undrawn, std::vector<std::string>{}) << "in web/first-download.txt, but not drawn";
}

}  // namespace
}  // namespace lootline::testing
