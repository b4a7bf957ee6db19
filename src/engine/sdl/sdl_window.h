#pragma once

#include <string>

#include "engine/sdl/pixels.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/ui/canvas_view.h"
#include "platform/types.h"

namespace lootline::engine {

struct WindowOptions {
    // SDL's offscreen video driver with the software renderer: no display needed, nothing shown.
    bool offscreen = false;
    int width = 540;   // in the desktop's points; a high-DPI screen gives more pixels
    int height = 960;  // a person may resize the window, and the game lays itself out anew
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
    // The insets of the safe area, in pixels.
    Insets SafeArea() const;
    bool offscreen() const { return offscreen_; }
    // Minimised or hidden: nothing it draws would be seen.
    bool Obscured() const;

    bool software() const { return software_; }
    // The software renderer draws into the window's own surface, where the renderer's own blits
    // and fills (software_blit.h) go straight in, once what SDL has queued is drawn. Null for
    // a renderer on a graphics card, or a surface laid out in another way.
    SDL_Surface* DirectSurface();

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
