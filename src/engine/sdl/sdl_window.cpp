/*
 * Opens the game's window with an SDL renderer, answers questions about its size and state, and
 * delivers each drawn frame to the screen or to memory. The constructor goes from hints to video
 * subsystem, window and renderer, and the destructor undoes the last three in reverse. Capture
 * reads the renderer's current picture, so it has to come before Present.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL.h>

#include "engine/sdl/screen_device.h"
#include "engine/sdl/software_blit.h"

namespace lootline::engine {

SdlWindow::SdlWindow(const WindowOptions& options) : offscreen_(options.offscreen) {
    if (offscreen_) {
        // SDL picks its video driver while the subsystem starts, so this hint has to be set before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The window's pixels stay in plain memory; SDL would otherwise back them with a GL
        // texture that a software GL uploads on every present.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Scaled sprites are filtered; text is drawn at its own pixel size and stays sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlError(std::string("cannot start SDL video: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!offscreen_) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        // The destructor does not run when a constructor throws, so each failure undoes the
        // earlier steps by hand. The error text is copied first, as the clean-up calls may
        // overwrite it.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("cannot open a " + std::to_string(options.width) + "x" +
                       std::to_string(options.height) + " window: " + reason);
    }
    // Offscreen there is only the software renderer; on a display, the accelerated one when the
    // driver has it, else software.
    const Uint32 wanted =
        offscreen_ ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, wanted);
    if (!renderer_ && !offscreen_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("cannot create a renderer: " + reason);
    }
    SDL_RendererInfo info;
    // Asked of the renderer itself, since the fallback can give a software one on a display too.
    // If the query fails, software_ stays false and DirectSurface returns null.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::PixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Vec2 pixels = PixelSize();
    // A window 540 points wide with 1080 pixels gives 2; a side of zero points gives 1 instead of
    // a division by zero.
    return {w > 0 ? pixels.x / w : 1, h > 0 ? pixels.y / h : 1};
}

Insets SdlWindow::SafeArea() const {
    const Insets points = SafeAreaInPoints();
    const Vec2 k = PixelsPerPoint();
    return {points.left * k.x, points.top * k.y, points.right * k.x, points.bottom * k.y};
}

bool SdlWindow::Obscured() const {
    return !offscreen_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

SDL_Surface* SdlWindow::DirectSurface() {
    if (!software_) return nullptr;
    // SDL queues draw commands; without the flush, older ones would land on top of pixels written
    // straight into the surface.
    SDL_RenderFlush(renderer_);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && software_blit::Handles(*surface) ? surface : nullptr;
}

Pixels SdlWindow::Capture() const {
    const Vec2 size = PixelSize();
    Pixels out{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    // Four tightly packed bytes a pixel: 540x960 takes 2,073,600. The cast comes first so that the
    // product is not computed in int.
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) != 0)
        throw SdlError(std::string("cannot read the window's pixels: ") + SDL_GetError());
    return out;
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

}  // namespace lootline::engine
