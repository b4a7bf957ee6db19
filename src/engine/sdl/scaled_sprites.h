#pragma once

#include <SDL.h>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/software_blit.h"

namespace lootline::engine {

// For the software renderer, which scales a sprite at every blit into a scratch surface and then
// blends it tinted, the slowest way it has: sprites kept ready at the pixel sizes and tints they
// are drawn with, to be copied or blended as they are. One is kept once it has been asked for in
// two frames, so a sprite whose size or tint changes every frame (a tween) is not made twice
// each time. Those not drawn for a while are let go.
class ScaledSprites {
public:
    // `keepPixels`: keep each copy's pixels in reach, for the software renderer's own blits.
    ScaledSprites(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels) {}

    // `source` at `width` x `height` pixels with the tint already applied, or null when it is
    // not kept (yet): then draw the source scaled and tinted. An opaque source drawn at full
    // alpha stays in its own pixel format, to be copied; any other copy is ARGB8888.
    const software_blit::Picture* Get(SDL_Texture* source, int width, int height, SDL_Color tint, long frame);
    // Lets go of the sizes not asked for since `frame - kIdleFrames`.
    void Sweep(long frame);

    static constexpr long kIdleFrames = 300;

private:
    struct Entry {
        software_blit::Picture scaled;
        long lastFrame = 0;
        bool tried = false;  // a failed copy is not tried again
    };

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::map<std::tuple<SDL_Texture*, int, int, std::uint32_t>, Entry> entries_;
};

}  // namespace lootline::engine
