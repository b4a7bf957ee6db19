#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/game_components.h"
#include "engine/services/log_level.h"
#include "offscreen_game.h"
#include "support/shipped_paths.h"

namespace lootline::testing {
namespace {

using Rgba = engine::Pixels::Rgba;

bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

const Rgba kBackground{51, 64, 77, 255};  // the scene's (0.2, 0.25, 0.3)
const Rgba kItemBlue{51, 102, 255, 255};

// Pixels in a canvas rectangle brighter than the background on every channel: glyph ink.
int InkIn(const engine::Pixels& shot, const engine::CanvasView& view, Rect canvas) {
    const Vec2 a = view.ToPixel({canvas.x, canvas.y + canvas.height});
    const Vec2 b = view.ToPixel({canvas.x + canvas.width, canvas.y});
    int ink = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            const Rgba p = shot.At(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++ink;
        }
    }
    return ink;
}

TEST(OffscreenRendering, ColoredImageFillsItsLaidOutRectangle) {
    OffscreenGame game;
    // Red is 200 units square, centred at (-350, 620).
    EXPECT_TRUE(Near(game.PixelAt({-350, 620}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(game.PixelAt({-350 + 95, 620 + 95}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(game.PixelAt({-350 + 110, 620}), kBackground));
    EXPECT_TRUE(Near(game.PixelAt({-350, 620 - 110}), kBackground));
}

TEST(OffscreenRendering, CyrillicLabelShowsGlyphs) {
    OffscreenGame game;
    game.renderer->Draw(*game.world);
    const engine::Pixels shot = game.renderer->Capture();
    const engine::CanvasView view = game.renderer->View(*game.world);
    // "Привет, мир!" in white at 72 units: plenty of ink in its box, none in an empty box beside it.
    EXPECT_GT(InkIn(shot, view, {-500, 760, 1000, 120}), 500);
    EXPECT_EQ(InkIn(shot, view, {-500, 700, 1000, 50}), 0);
}

TEST(OffscreenRendering, ScrollViewClipsWhatLiesOutsideItsViewport) {
    OffscreenGame game;
    // Rows 0 and 1 of the grid show; row 2 (Item6) lies below the 600-unit viewport.
    EXPECT_TRUE(Near(game.PixelAt(game.CenterOf("Canvas/List/Viewport/Content/Item3")), kItemBlue));
    const Vec2 hidden = game.CenterOf("Canvas/List/Viewport/Content/Item6");
    EXPECT_LT(hidden.y, engine::CanvasRect(game.Node("Canvas/List/Viewport")).y);
    EXPECT_FALSE(Near(game.PixelAt(hidden), kItemBlue));
}

TEST(OffscreenRendering, InactiveObjectIsNotDrawn) {
    OffscreenGame game;
    EXPECT_TRUE(Near(game.PixelAt({350, 620}), kBackground));
    game.Node("Canvas/Hidden").SetActive(true);
    EXPECT_TRUE(Near(game.PixelAt({350, 620}), {0, 255, 0, 255}));
}

TEST(OffscreenRendering, MissingSpriteDrawsAPlaceholderAndWarnsOnce) {
    OffscreenGame game;
    game.Frames(3);
    const Rgba p = game.PixelAt({-30, 650});
    EXPECT_TRUE(Near(p, {255, 0, 255, 255}) || Near(p, {0, 0, 0, 255}));
    std::size_t warnings = 0;
    for (const auto& entry : game.log->entries())
        warnings += entry.message.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST(OffscreenRendering, ScreenshotSavesWhatTheWindowShows) {
    OffscreenGame game;
    game.host->Screenshot(*game.world, "fixture");
    ASSERT_EQ(game.host->screenshots().size(), 1u);
    const engine::Pixels saved = engine::LoadPng(game.host->screenshots()[0]);
    game.renderer->Draw(*game.world);
    const engine::Pixels shown = game.renderer->Capture();
    EXPECT_EQ(saved.width, 540);
    EXPECT_EQ(saved.height, 960);
    EXPECT_EQ(saved.rgba, shown.rgba);
}

// A window of another shape shows the whole canvas, centred, with black bars on the sides
// left over; the scene keeps its place on the canvas.
TEST(OffscreenRendering, OtherWindowShapesExtendTheCanvasWithoutBars) {
    // Scaled to the width: a taller window shows more canvas above and below, a wider one
    // less; objects anchored to the centre stay there, the stretched backdrop covers it all.
    for (const auto& [width, height] : {std::pair{540, 1400}, std::pair{900, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        OffscreenGame game(width, height);
        game.renderer->Draw(*game.world);
        const engine::Pixels shot = game.renderer->Capture();
        EXPECT_EQ(shot.width, width);
        for (const auto& [x, y] :
             {std::pair{1, 1}, std::pair{width - 2, height - 2}, std::pair{1, height / 2}})
            EXPECT_TRUE(Near(shot.At(x, y), kBackground)) << x << "," << y;
        EXPECT_FLOAT_EQ(game.renderer->View(*game.world).scale(), width / 1080.0f);
        EXPECT_TRUE(Near(game.PixelAt({520, 300}), kBackground));
    }
    OffscreenGame tall(540, 1400);
    EXPECT_TRUE(Near(tall.PixelAt({-350, 620}), {255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(engine::CanvasRect(tall.Node("Canvas")).height, 2800);
}

TEST(OffscreenRendering, AResizedWindowLaysTheSceneOutAgain) {
    OffscreenGame game;
    SDL_SetWindowSize(game.renderer->window().window(), 540, 1400);
    game.Frames(1);
    EXPECT_FLOAT_EQ(engine::CanvasRect(game.Node("Canvas")).height, 2800);
    EXPECT_TRUE(Near(game.PixelAt({-350, 620}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(game.renderer->Capture().At(1, 1), kBackground));
}

TEST(OffscreenRendering, UnchangedLabelsAreNotRebuilt) {
    OffscreenGame game;
    game.Frames(2);
    const long built = game.renderer->textBuilds();
    game.Frames(5);
    EXPECT_EQ(game.renderer->textBuilds(), built);
    game.Node("Canvas/Title").GetComponent<Text>()->color = {1, 0, 0, 1};
    game.Frames(1);
    EXPECT_EQ(game.renderer->textBuilds(), built);
    game.Node("Canvas/Title").GetComponent<Text>()->text = "Пока";
    game.Frames(1);
    EXPECT_EQ(game.renderer->textBuilds(), built + 1);
}

TEST(OffscreenRendering, AnUnchangedFrameIsNotDrawnAgainAndAChangedTextOrSpriteIs) {
    OffscreenGame game;
    WriteSquarePng(game.dir / "assets/sprites/blue_square.png", 0, 0, 255);
    game.Frames(2);
    const long drawn = game.renderer->framesDrawn();
    game.Frames(5);
    EXPECT_EQ(game.renderer->framesDrawn(), drawn);
    EXPECT_TRUE(Near(game.PixelAt({-350, 620}), {255, 0, 0, 255})) << "the window still shows the frame";

    const long shown = game.renderer->framesDrawn();
    game.Node("Canvas/Title").GetComponent<Text>()->text = "Пока";
    game.Frames(1);
    EXPECT_EQ(game.renderer->framesDrawn(), shown + 1);

    game.Node("Canvas/Red").GetComponent<Image>()->sprite = Sprite{"blue_square"};
    game.Frames(1);
    EXPECT_EQ(game.renderer->framesDrawn(), shown + 2);
    EXPECT_TRUE(Near(game.renderer->Capture().At(
                         static_cast<int>(game.renderer->View(*game.world).ToPixel({-350, 620}).x),
                         static_cast<int>(game.renderer->View(*game.world).ToPixel({-350, 620}).y)),
                     {0, 0, 255, 255}));
}

// The browser gets its opaque backgrounds as JPEG, under the same sprite names.
TEST(OffscreenRendering, APictureThatComesAsJpegOnlyShowsAsItself) {
    OffscreenGame game;
    const engine::SurfacePtr blue(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(blue.get(), nullptr, SDL_MapRGB(blue->format, 0, 0, 255));
    ASSERT_EQ(IMG_SaveJPG(blue.get(), (game.dir / "assets/sprites/blue_square.jpg").c_str(), 90), 0);
    game.Node("Canvas/Red").GetComponent<Image>()->sprite = Sprite{"blue_square"};
    EXPECT_TRUE(Near(game.PixelAt({-350, 620}), {0, 0, 255, 255}, 8));
    for (const auto& entry : game.log->entries())
        EXPECT_EQ(entry.message.find("blue_square"), std::string::npos);
}

// A frame starts at the last opaque picture over the whole canvas: what lies under it is hidden,
// what comes after it shows, and the bars around a letterboxed canvas are still drawn.
TEST(OffscreenRendering, APictureOverTheWholeCanvasHidesOnlyWhatLiesUnderIt) {
    OffscreenGame game(540, 1400);
    WriteSquarePng(game.dir / "assets/sprites/white_square.png", 255, 255, 255);
    engine::Node& canvas = game.Node("Canvas");
    engine::Node& cover = game.world->Instantiate(game.Node("Canvas/Red"), canvas);
    cover.rect().anchorMin = {0, 0};
    cover.rect().anchorMax = {1, 1};
    cover.rect().sizeDelta = {0, 0};
    cover.rect().anchoredPosition = {0, 0};
    cover.GetComponent<Image>()->sprite = {"white_square"};
    cover.GetComponent<Image>()->color = {0, 0, 1, 1};
    engine::Node& above = game.world->Instantiate(game.Node("Canvas/Red"), canvas);
    above.rect().anchoredPosition = {350, -620};
    game.Frames(1);
    EXPECT_TRUE(Near(game.PixelAt({-350, 620}), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(game.PixelAt({350, -620}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(game.renderer->Capture().At(1, 1), {0, 0, 255, 255})) << "over the extended canvas too";
    // Seen through, it hides nothing.
    cover.GetComponent<Image>()->color = {0, 0, 1, 0.5f};
    EXPECT_TRUE(Near(game.PixelAt({-350, 620}), {127, 0, 128, 255}, 4));
}

// A picture a pixel short of the canvas's bottom still hides what lies wholly under it, which
// is not even read; what reaches that last row is drawn, and shows there.
TEST(OffscreenRendering, APictureAPixelShortOfAnEdgeLeavesOnlyThatRowToWhatLiesUnderIt) {
    OffscreenGame game(540, 960);  // half a pixel a unit
    WriteSquarePng(game.dir / "assets/sprites/white_square.png", 255, 255, 255);
    WriteSquarePng(game.dir / "assets/sprites/green_square.png", 0, 255, 0);
    WriteSquarePng(game.dir / "assets/sprites/blue_square.png", 0, 0, 255);
    engine::Node& canvas = game.Node("Canvas");
    const auto add = [&](const char* sprite, Vec2 position) -> engine::Node& {
        engine::Node& node = game.world->Instantiate(game.Node("Canvas/Red"), canvas);
        node.rect().anchoredPosition = position;
        node.GetComponent<Image>()->sprite = Sprite{sprite};
        return node;
    };
    add("green_square", {0, 0});
    add("blue_square", {0, -900});
    engine::Node& cover = add("white_square", {0, 1});
    cover.rect().anchorMin = {0, 0};
    cover.rect().anchorMax = {1, 1};
    cover.rect().sizeDelta = {0, -2};
    game.Frames(1);
    const std::vector<std::string> read = game.renderer->spritesRead();
    EXPECT_EQ(std::count(read.begin(), read.end(), "green_square"), 0);
    EXPECT_EQ(std::count(read.begin(), read.end(), "blue_square"), 1);
    game.renderer->Draw(*game.world);
    const engine::Pixels shot = game.renderer->Capture();
    EXPECT_TRUE(Near(shot.At(270, 959), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(shot.At(270, 958), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(shot.At(270, 480), {255, 255, 255, 255}));
}

// A sprite kept tinted at its drawn size is made again when its tint changes.
TEST(OffscreenRendering, ATintedSpriteShowsItsNewTint) {
    OffscreenGame game;
    Image& red = *game.Node("Canvas/Red").GetComponent<Image>();
    for (const Color tint : {Color{0.5f, 0.5f, 0.5f, 1}, Color{1, 1, 1, 1}, Color{0.2f, 0.2f, 0.2f, 1}}) {
        red.color = tint;
        game.Frames(3);
        const std::uint8_t expected = static_cast<std::uint8_t>(std::lround(255 * tint.r));
        EXPECT_TRUE(Near(game.PixelAt({-350, 620}), {expected, 0, 0, 255})) << "tint " << tint.r;
    }
}

// How many pixels of the frame differ between the renderer's own blits and SDL's.
int OwnBlitsDifferFromSdls(engine::SdlRenderer& renderer, engine::World& world) {
    const auto draw = [&] {
        // Sprites drawn at another size or tint are kept so from their second frame.
        for (int i = 0; i < 3; ++i) renderer.Draw(world);
        return renderer.Capture();
    };
    const engine::Pixels ours = draw();
    renderer.UseOwnBlits(false);
    const engine::Pixels sdls = draw();
    renderer.UseOwnBlits(true);
    int differing = 0;
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) differing += !(ours.At(x, y) == sdls.At(x, y));
    return differing;
}

TEST(OffscreenRendering, OwnBlitsDrawTheFixtureAsSdlDoes) {
    OffscreenGame game;
    EXPECT_EQ(OwnBlitsDifferFromSdls(*game.renderer, *game.world), 0);
}

// The case list: a backdrop, translucent bars, tinted labels, scaled pictures and locks.
TEST(OffscreenRendering, OwnBlitsDrawTheShippedCaseListAsSdlDoes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    engine::Registry registry;
    RegisterAllComponents(registry);
    engine::SdlServices sdl = engine::MakeSdlServices(
        engine::MakeHeadlessServices({dir.str(), 1}, std::make_unique<engine::CapturingLog>()),
        {{.offscreen = true}, kShippedAssets, false, false});
    engine::World world(registry, std::move(sdl.services));
    engine::LoadScene(world, kShippedScene);
    world.Awaken();
    world.Frame();
    world.Find("Loading")->SetActive(false);
    EXPECT_EQ(OwnBlitsDifferFromSdls(*sdl.renderer, world), 0);
}

}  // namespace
}  // namespace lootline::testing
