#pragma once

#include <cstdint>
#include <string>

#include "engine/sdl/pixels.h"
#include "engine/sdl/sdl_handles.h"
#include "platform/types.h"

namespace lootline::engine {

struct WindowOptions {
    // SDL's offscreen video driver with the software renderer: no display needed, nothing shown.
    bool offscreen = false;
    int width = 540;  // in the desktop's points; a high-DPI screen gives more pixels
    int height = 960;
    std::string title = "lootline";
};

// The game's window and the SDL renderer that draws into it. Owns SDL's video subsystem for
// its lifetime.
class SdlWindow {
public:
    // Throws SdlError when there is no video driver or no renderer.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // The drawable size in pixels, and how many pixels one of the desktop's points spans.
    Vec2 PixelSize() const;
    Vec2 PixelsPerPoint() const;
    bool offscreen() const { return offscreen_; }
    // Minimised or hidden: nothing it draws would be seen.
    bool Obscured() const;

    // The software renderer draws into the window's own surface, where plain fills can go
    // straight in: SDL's fill is several times slower, as it writes past the cache.
    bool software() const { return software_; }
    // Fills the pixel rectangle [x0, x1) x [y0, y1) with an opaque colour, after whatever the
    // renderer has queued. Only for the software renderer.
    void FillOpaque(int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b);

    // What the last drawing left in the back buffer, before it is presented.
    Pixels Capture() const;
    void Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool offscreen_ = false;
    bool software_ = false;
};

}  // namespace lootline::engine
