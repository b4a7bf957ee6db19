#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/pixels.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_window.h"
#include "engine/services.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/scene_painter.h"

namespace lootline::engine {

class FontSet;
class ScaledSprites;
class SpriteCache;
class TextCache;

// Draws the scene into the window: the canvas scaled and extended over the whole window
// (canvas_view.h), at the window's own pixel density. It keeps the last frame as drawn, which is what taps
// are tested against, and the pointer state that buttons are tinted by.
class SdlRenderer final : public Renderer {
public:
    // Sprites come from ASSETS/sprites, a bundled font from ASSETS/fonts.
    SdlRenderer(std::unique_ptr<SdlWindow> window, const std::string& assetsDir, Log& log);
    ~SdlRenderer() override;

    // Draws and shows the frame; nothing while the window is minimised, and nothing new when
    // the frame's commands equal those of the frame the window shows.
    void Render(World& world) override;
    // The window's picture was lost or spoilt (exposed, resized): the next frame draws in full.
    void Invalidate() { shown_.reset(); }
    // Frames drawn so far; an unchanged frame is not drawn again.
    long framesDrawn() const { return frames_; }
    // Draws the frame into the back buffer, where Capture() reads it.
    void Draw(World& world);
    // Works out the frame's commands and hit targets again from the tree as it now stands,
    // without drawing.
    DrawList& Refresh(World& world);
    void Present() { window_->Present(); }
    Pixels Capture() const { return window_->Capture(); }

    SdlWindow& window() const { return *window_; }
    PointerInput& input() { return input_; }
    const DrawList& frame() const { return frame_; }
    CanvasView View(const World& world) const;
    // Text textures built so far; unchanged labels are never rebuilt.
    long textBuilds() const;
    // The sprites read so far, by name, in order of name.
    std::vector<std::string> spritesRead() const;
    // The software renderer's own blits and blended fills (on by default). Off, SDL draws them:
    // the same picture, several times slower; the reference for tests and benchmarks.
    void UseOwnBlits(bool on) { ownBlits_ = on; }

private:
    void Execute(const DrawCommand& command, const CanvasView& view);
    void DrawText(const DrawCommand& command, const CanvasView& view);
    void SetClip(const Rect& clip, const CanvasView& view);
    // The pixels an opaque picture over the whole canvas (a page's backdrop) paints, which
    // nothing drawn before it would show through; none for any other command.
    std::optional<PixelBox> Cover(const DrawCommand& command, const CanvasView& view);
    // The pixels a command may touch, give or take one.
    static PixelBox Reach(const DrawCommand& command, const CanvasView& view);
    // A plain rectangle in pixels, within the clip.
    void Fill(float x, float y, float width, float height, const Color& color);
    void DrawRefreshed(World& world);
    // Draws `texture` tinted into the pixel rectangle `dst`, turned about `pivot` (relative to
    // dst). `opaque`: every pixel of the texture is. `pixels`: the texture's picture in memory,
    // if kept, which the software renderer draws at its own size without SDL.
    void Blit(SDL_Texture* texture, const SDL_Surface* pixels, const Color& color, const Rect& dst,
              float rotation, Vec2 pivot, bool opaque);
    // Draws `pixels` at its own size at (x, y) into the software renderer's surface, as SDL
    // would, when that needs no conversion; false when SDL must.
    bool BlitDirect(const SDL_Surface& pixels, const Color& color, bool blend, int x, int y);

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<ScaledSprites> scaled_;
    TexturePtr white_;
    ScenePainter painter_;
    PointerInput input_;
    DrawList frame_;
    Rect clip_{};
    PixelBox clipPixels_{};
    long frames_ = 0;
    bool ownBlits_ = true;
    // What the window shows: the commands it was drawn from, at that size in pixels.
    struct Shown {
        std::vector<DrawCommand> commands;
        Vec2 pixels;
    };
    std::optional<Shown> shown_;
};

}  // namespace lootline::engine
