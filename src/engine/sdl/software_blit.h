#pragma once

#include <SDL.h>
#include <cstdint>

#include "engine/sdl/pixels.h"
#include "engine/sdl/sdl_handles.h"

namespace lootline::engine {

// The software renderer's blits and fills written straight into a surface of 32-bit pixels laid
// out as ARGB8888 (the window's RGB888 is the same with its top byte unused). SDL's own do one
// pixel at a time, convert through its generic paths and write the copy past the cache; these
// give exactly the pixels SDL's would, at a fraction of the cost. Each draws within `clip` and
// the surface.
namespace software_blit {

// Whether a surface's pixels are laid out as these functions read and write them.
bool Handles(const SDL_Surface& surface);

// `src` at (x, y) as it is (blend mode none).
void Copy(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip);
// `src` (ARGB8888) at (x, y) blended over what is there, untinted.
void Blend(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip);
// `src` (ARGB8888) at (x, y) tinted by `tint` (colour and alpha) and blended.
void BlendTinted(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip, SDL_Color tint);
// The rectangle in an opaque colour.
void Fill(SDL_Surface& dst, PixelBox box, PixelBox clip, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// The rectangle in a colour blended by its alpha.
void FillBlended(SDL_Surface& dst, PixelBox box, PixelBox clip, SDL_Color color);

// A picture for the software renderer with its pixels in reach: a streaming texture, whose
// pixels that renderer keeps in plain memory, and a surface that shares them (no copy).
struct Picture {
    TexturePtr texture;  // null when it cannot be made
    SurfacePtr pixels;   // null when the texture's pixels cannot be reached
};
Picture MakePicture(SDL_Renderer* renderer, const SDL_Surface& surface);
// The same with the picture converted to `format` (32 bits a pixel, no palette) on the way.
Picture MakePicture(SDL_Renderer* renderer, const SDL_Surface& surface, std::uint32_t format);

}  // namespace software_blit
}  // namespace lootline::engine
