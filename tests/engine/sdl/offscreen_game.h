#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/builtin_components.h"
#include "engine/headless/headless_services.h"
#include "engine/layout/canvas_geometry.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/sdl/pixels.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/window_host.h"
#include "engine/services/capturing_log.h"
#include "engine/world.h"
#include "support/temp_dir.h"

namespace lootline::testing {

// What the fixture scene's buttons, slider and field call: each records its argument.
class TapRecorder : public Component {
public:
    static constexpr std::string_view kTypeName = "TapRecorder";
    template <class D>
    static void Describe(D& d) {
        d.Operation("Record", &TapRecorder::Record);
    }

    std::vector<std::int32_t> taps;
    void Record(std::int32_t value) { taps.push_back(value); }
};

// A solid square PNG, for sprites the tests draw.
inline void WriteSquarePng(const std::filesystem::path& file, std::uint8_t r, std::uint8_t g,
                           std::uint8_t b) {
    engine::Pixels square{16, 16, {}};
    for (int i = 0; i < 16 * 16; ++i) square.rgba.insert(square.rgba.end(), {r, g, b, 255});
    std::filesystem::create_directories(file.parent_path());
    engine::SavePng(square, file.string());
}

// The fixture scene (tests/fixtures/sdl/scene.json) in an offscreen window, one frame in, on
// fixed 1/60 s frames, with its assets and data in a temporary directory.
class OffscreenGame {
public:
    explicit OffscreenGame(int width = 540, int height = 960,
                           const std::string& scene = LOOTLINE_SOURCE_DIR "/tests/fixtures/sdl/scene.json") {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WriteSquarePng(dir / "assets/sprites/red_square.png", 255, 0, 0);
        engine::RegisterEngineComponents(registry);
        registry.Add<TapRecorder>();
        auto capturing = std::make_unique<engine::CapturingLog>();
        log = capturing.get();
        engine::Services base =
            engine::MakeHeadlessServices({(dir / "data").string(), 1}, std::move(capturing));
        engine::SdlServices sdl = engine::MakeSdlServices(
            std::move(base),
            {{.offscreen = true, .width = width, .height = height}, (dir / "assets").string(), false, false});
        renderer = sdl.renderer;
        world = std::make_unique<engine::World>(registry, std::move(sdl.services));
        host = std::make_unique<engine::WindowHost>(*renderer, *sdl.audio, (dir / "shots").string(), false);
        engine::LoadScene(*world, scene);
        world->Awaken();
        host->Frame(*world);
    }

    engine::Node& Node(const std::string& path) { return *world->Find(path); }
    TapRecorder& recorder() { return *Node("Canvas/Recorder").GetComponent<TapRecorder>(); }

    // The window's pixel at a point of the canvas, drawn as of now.
    engine::Pixels::Rgba PixelAt(Vec2 canvas) {
        renderer->Draw(*world);
        const engine::Pixels shot = renderer->Capture();
        const Vec2 p = renderer->View(*world).ToPixel(canvas);
        return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The centre of an object's rectangle in canvas units.
    Vec2 CenterOf(const std::string& path) {
        const Rect r = engine::CanvasRect(Node(path));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame(*world);
    }

    TempDir dir;
    engine::Registry registry;
    engine::CapturingLog* log = nullptr;
    engine::SdlRenderer* renderer = nullptr;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WindowHost> host;
};

}  // namespace lootline::testing
