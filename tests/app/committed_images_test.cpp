// The pictures the game draws of itself (docs/images, the house advert's) are what their
// scripts draw now: scripts/make-images draws them all again into a temporary folder, and each
// is held to its committed copy, within a few pixels' difference, so that a picture a change
// of layout or text left behind is named.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "../support/run_game.h"
#include "../support/temp_dir.h"
#include "engine/sdl/pixels.h"

namespace lootline {
namespace {

const std::filesystem::path kCommitted = LOOTLINE_SOURCE_DIR;
constexpr char kRedraw[] = "`make images` draws every picture anew";

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pixels of which a channel differs by more than a rounding, or -1 when the sizes differ.
long DifferingPixels(const engine::Pixels& a, const engine::Pixels& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    long differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 4; ++c) {
            if (std::abs(int{a.rgba[i + c]} - int{b.rgba[i + c]}) > 16) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

TEST(CommittedImages, AreWhatTheirScriptsDrawNow) {
    testing::TempDir drawn;
    const testing::Finished run =
        testing::RunGame("'" + drawn.str() + "'", "bash " LOOTLINE_SOURCE_DIR "/scripts/make-images");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string madeBy = ReadAll(drawn.path() / "docs/images/made-by.txt");
    EXPECT_EQ(ReadAll(kCommitted / "docs/images/made-by.txt"), madeBy)
        << "docs/images/made-by.txt no longer lists the pictures the scripts draw; " << kRedraw;
    std::istringstream lines(madeBy);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(0, line.find(':'));
        const std::string how = name + " (drawn by " + line.substr(name.size() + 2) + ")";
        if (!std::filesystem::exists(kCommitted / name)) {
            ADD_FAILURE() << how << " is not committed; " << kRedraw;
            continue;
        }
        const engine::Pixels now = engine::LoadPng((drawn.path() / name).string());
        const long differing = DifferingPixels(engine::LoadPng((kCommitted / name).string()), now);
        // A thousandth of the picture: a glyph drawn a pixel aside passes, a moved label does not.
        EXPECT_TRUE(differing >= 0 && differing <= now.width * now.height / 1000)
            << how << " is no longer what its script draws ("
            << (differing < 0 ? std::string("another size") : std::to_string(differing) + " pixels differ")
            << "); " << kRedraw;
    }
}

}  // namespace
}  // namespace lootline
