// The shipped demo played offscreen in windows of a phone's and a landscape screen's shape, in
// each language: every screenshot is the window's size and fills it, with no bar at an edge.
// The pictures stay in the build folder's screenshots/ to be looked at.

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "../support/run_game.h"
#include "../support/temp_dir.h"
#include "engine/sdl/pixels.h"

namespace lootline {
namespace {

// A whole row or column of black pixels along an edge of the picture.
bool BarAlongAnEdge(const engine::Pixels& shot) {
    const auto black = [&](int x, int y) {
        const auto p = shot.At(x, y);
        return p.r < 3 && p.g < 3 && p.b < 3;
    };
    const auto row = [&](int y) {
        for (int x = 0; x < shot.width; x += 7)
            if (!black(x, y)) return false;
        return true;
    };
    const auto column = [&](int x) {
        for (int y = 0; y < shot.height; y += 7)
            if (!black(x, y)) return false;
        return true;
    };
    return row(0) || row(shot.height - 1) || column(0) || column(shot.width - 1);
}

TEST(DemoShapes, PhoneAndLandscapeWindowsAreFilledInBothLanguages) {
    struct Case {
        const char* size;
        const char* locale;
        int width, height;
    };
    const std::filesystem::path kept = std::filesystem::path(LOOTLINE_BINARY).parent_path() / "screenshots";
    for (const Case& c : {Case{"390x844", "ru_RU", 390, 844}, Case{"1200x675", "en_US", 1200, 675}}) {
        SCOPED_TRACE(c.size);
        testing::TempDir data;
        const std::filesystem::path shots = kept / (std::string(c.size) + "-" + c.locale);
        const testing::Finished run =
            testing::RunGame(std::string("--window-size ") + c.size + " --locale " + c.locale +
                                 " --data-dir '" + data.str() + "' --screenshot-dir '" + shots.string() + "'",
                             "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const char* name : {"case-list", "win-view", "inventory", "menu"}) {
            const engine::Pixels shot = engine::LoadPng((shots / (std::string(name) + ".png")).string());
            EXPECT_EQ(shot.width, c.width) << name;
            EXPECT_EQ(shot.height, c.height) << name;
            EXPECT_FALSE(BarAlongAnEdge(shot)) << name;
        }
    }
}

// A landscape phone: the script's taps go through the drawn frame, so it passes only when each
// button is in view between the bars as the player needs it.
TEST(DemoShapes, ALandscapePhoneReachesTheStripTheWinTheInventoryAndTheWheel) {
    const std::filesystem::path kept = std::filesystem::path(LOOTLINE_BINARY).parent_path() / "screenshots";
    for (const char* locale : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(locale);
        testing::TempDir data;
        const std::filesystem::path shots = kept / (std::string("844x390-") + locale);
        const testing::Finished run = testing::RunGame(
            std::string("--window-size 844x390 --locale ") + locale +
                " --script '" LOOTLINE_SOURCE_DIR "/tests/fixtures/landscape_phone.txt' --data-dir '" +
                data.str() + "' --screenshot-dir '" + shots.string() + "'",
            "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const char* name : {"case-list", "win-view", "sale-window", "wheel-turning"}) {
            const engine::Pixels shot = engine::LoadPng((shots / (std::string(name) + ".png")).string());
            EXPECT_EQ(shot.width, 844) << name;
            EXPECT_FALSE(BarAlongAnEdge(shot)) << name;
        }
    }
}

}  // namespace
}  // namespace lootline
