// What a first visit reads before the loading screen goes: the browser's first download holds
// exactly the pictures its first frame reads (web/first-download.txt), so that the first frame
// waits for nothing that follows it, and the next download exactly those that the case list
// adds when the loading screen goes (web/next-download.txt), so that it is in place by then.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_components.h"
#include "engine/headless/headless_services.h"
#include "engine/scene_loader.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/services/capturing_log.h"
#include "engine/services/fixed_system_language.h"
#include "engine/world.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

// The lines of a download's list under `kind` ("sprites/", "sounds/"), without it.
std::set<std::string> Listed(const std::string& list, const std::string& kind) {
    std::ifstream file(LOOTLINE_SOURCE_DIR "/web/" + list);
    std::set<std::string> names;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(kind)) names.insert(line.substr(kind.size()));
    }
    return names;
}

// What `drawn` holds beyond `listed`, and `listed` beyond `drawn`, with the list's name.
void ExpectSame(const std::set<std::string>& drawn, const std::set<std::string>& listed,
                const std::string& list) {
    std::vector<std::string> unlisted, undrawn;
    std::set_difference(drawn.begin(), drawn.end(), listed.begin(), listed.end(),
                        std::back_inserter(unlisted));
    std::set_difference(listed.begin(), listed.end(), drawn.begin(), drawn.end(),
                        std::back_inserter(undrawn));
    EXPECT_EQ(unlisted, std::vector<std::string>{}) << "read, but not in web/" << list;
    EXPECT_EQ(undrawn, std::vector<std::string>{}) << "in web/" << list << ", but not read";
}

// The shipped scene in an offscreen window on fresh data, in either language, on a phone and
// on a landscape window: the sprites its renderer reads in the first frame, and then up to the
// first frame after the loading screen.
TEST(FirstFrame, ReadsExactlyThePicturesOfTheBrowsersFirstDownloadAndTheCaseListThoseOfTheNext) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::set<std::string> first, afterLoading;
    for (const char* locale : {"en_US", "ru_RU"}) {
        for (const auto& [width, height] : {std::pair{390, 844}, std::pair{1200, 675}}) {
            TempDir dir;
            engine::Registry registry;
            RegisterAllComponents(registry);
            engine::Services base =
                engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<engine::CapturingLog>());
            base.language = std::make_unique<engine::FixedSystemLanguage>(locale);
            engine::SdlServices sdl = engine::MakeSdlServices(
                std::move(base),
                {{.offscreen = true, .width = width, .height = height}, kShippedAssets, false, false});
            engine::World world(registry, std::move(sdl.services));
            engine::LoadScene(world, kShippedScene);
            world.Awaken();
            engine::WindowHost host(*sdl.renderer, *sdl.audio, (dir.path() / "shots").string(), false);
            host.Frame(world);
            const std::vector<std::string> read = sdl.renderer->spritesRead();
            first.insert(read.begin(), read.end());
            ASSERT_NE(world.Find("Loading"), nullptr);
            for (int frame = 0; world.Find("Loading") && frame < 600; ++frame) host.Frame(world);
            ASSERT_EQ(world.Find("Loading"), nullptr) << "the loading screen stays";
            host.Frame(world);
            const std::vector<std::string> later = sdl.renderer->spritesRead();
            afterLoading.insert(later.begin(), later.end());
        }
    }
    ExpectSame(first, Listed("first-download.txt", "sprites/"), "first-download.txt");
    std::set<std::string> added;
    std::set_difference(afterLoading.begin(), afterLoading.end(), first.begin(), first.end(),
                        std::inserter(added, added.end()));
    ExpectSame(added, Listed("next-download.txt", "sprites/"), "next-download.txt");
}

}  // namespace
}  // namespace lootline::testing
