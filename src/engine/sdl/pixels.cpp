/*
 * Converts between packed RGBA bytes in memory and image files, with an SDL surface as the step
 * between. Both directions use RGBA32, whose byte order is the one Pixels keeps on any machine.
 */
#include "engine/sdl/pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

#include "engine/sdl/sdl_handles.h"

namespace lootline::engine {

void SavePng(const Pixels& pixels, const std::string& path) {
    // The surface borrows the vector's bytes without copying them, so rgba must hold width *
    // height * 4 bytes; the cast only satisfies SDL's signature, as saving just reads.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                                                pixels.width, pixels.height, 32,
                                                                pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw SdlError("cannot write " + path + ": " + SDL_GetError());
}

Pixels LoadPng(const std::string& path) {
    const SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) throw SdlError("cannot read " + path + ": " + IMG_GetError());
    const SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw SdlError("cannot convert " + path + ": " + SDL_GetError());
    Pixels out{surface->w, surface->h,
               std::vector<std::uint8_t>(static_cast<std::size_t>(surface->w) * surface->h * 4)};
    // Copied by row because SDL may pad a surface's rows: pitch can exceed width * 4, while rgba
    // has no gaps.
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(
            out.rgba.data() + static_cast<std::size_t>(y) * surface->w * 4,
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
            static_cast<std::size_t>(surface->w) * 4);
    }
    return out;
}

}  // namespace lootline::engine
