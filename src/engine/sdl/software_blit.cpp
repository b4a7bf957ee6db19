#include "engine/sdl/software_blit.h"

#include <algorithm>
#include <cstring>

namespace lootline::engine::software_blit {
namespace {

// x / 255 for x up to 255 * 255, without dividing.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

std::uint32_t* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}
const std::uint32_t* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                  y * surface.pitch);
}

PixelBox Within(PixelBox box, PixelBox clip, const SDL_Surface& dst) {
    return {std::max({box.x0, clip.x0, 0}), std::max({box.y0, clip.y0, 0}), std::min({box.x1, clip.x1, dst.w}),
            std::min({box.y1, clip.y1, dst.h})};
}

// Calls `row(destination, source, count)` for each row of `src` at (x, y) that shows.
template <class RowFn>
void EachRow(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip, RowFn row) {
    const PixelBox box = Within({x, y, x + src.w, y + src.h}, clip, dst);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    for (int py = box.y0; py < box.y1; ++py)
        row(Row(dst, py) + box.x0, Row(src, py - y) + (box.x0 - x), box.x1 - box.x0);
}

}  // namespace

bool Handles(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888 || surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

void Copy(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip) {
    EachRow(src, dst, x, y, clip, [](std::uint32_t* to, const std::uint32_t* from, int n) {
        std::memcpy(to, from, n * sizeof(std::uint32_t));
    });
}

// SDL's per-pixel blend: each side multiplied and shifted down by 8 on its own, the two added;
// a transparent pixel leaves the destination and an opaque one replaces it.
void Blend(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip) {
    EachRow(src, dst, x, y, clip, [](std::uint32_t* to, const std::uint32_t* from, int n) {
        for (int i = 0; i < n; ++i) {
            const std::uint32_t s = from[i];
            const std::uint32_t a = s >> 24;
            if (a == 0) continue;
            if (a == 255) {
                to[i] = s;
                continue;
            }
            const std::uint32_t d = to[i];
            const std::uint32_t na = 255 - a;
            // Red and blue side by side, green alone: no product reaches the next channel.
            const std::uint32_t rb = ((((s & 0xff00ff) * a) >> 8) & 0xff00ff) + ((((d & 0xff00ff) * na) >> 8) & 0xff00ff);
            const std::uint32_t g = ((((s & 0xff00) * a) >> 8) & 0xff00) + ((((d & 0xff00) * na) >> 8) & 0xff00);
            to[i] = (d & 0xff000000) | rb | g;
        }
    });
}

// SDL's tinted blend: the source tinted and weighted by its alpha, each step divided by 255.
void BlendTinted(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip, SDL_Color tint) {
    EachRow(src, dst, x, y, clip, [tint](std::uint32_t* to, const std::uint32_t* from, int n) {
        for (int i = 0; i < n; ++i) {
            const std::uint32_t s = from[i];
            const std::uint32_t a = Div255((s >> 24) * tint.a);
            if (a == 0) continue;
            const std::uint32_t d = to[i];
            const auto channel = [&](int shift, std::uint32_t t) {
                const std::uint32_t c = Div255(Div255(((s >> shift) & 0xff) * t) * a);
                return (c + Div255((255 - a) * ((d >> shift) & 0xff))) << shift;
            };
            to[i] = (d & 0xff000000) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
        }
    });
}

void Fill(SDL_Surface& dst, PixelBox box, PixelBox clip, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    box = Within(box, clip, dst);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    const std::uint32_t pixel = 0xff000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
    // One row filled, the others copied from it: copying runs several times faster here.
    std::uint32_t* first = Row(dst, box.y0) + box.x0;
    std::fill_n(first, box.x1 - box.x0, pixel);
    for (int y = box.y0 + 1; y < box.y1; ++y)
        std::memcpy(Row(dst, y) + box.x0, first, (box.x1 - box.x0) * sizeof(std::uint32_t));
}

// SDL's blended fill: the colour weighted by its alpha plus the destination by the rest, each
// divided by 255.
void FillBlended(SDL_Surface& dst, PixelBox box, PixelBox clip, SDL_Color color) {
    box = Within(box, clip, dst);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    const std::uint32_t a = color.a, na = 255 - a;
    const std::uint32_t r = Div255(color.r * a), g = Div255(color.g * a), b = Div255(color.b * a);
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint32_t* row = Row(dst, y);
        for (int x = box.x0; x < box.x1; ++x) {
            const std::uint32_t d = row[x];
            row[x] = (d & 0xff000000) | (r + Div255(na * ((d >> 16) & 0xff))) << 16 |
                     (g + Div255(na * ((d >> 8) & 0xff))) << 8 | (b + Div255(na * (d & 0xff)));
        }
    }
}

}  // namespace lootline::engine::software_blit
