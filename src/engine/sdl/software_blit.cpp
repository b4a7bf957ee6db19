#include "engine/sdl/software_blit.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    return {std::max({box.x0, clip.x0, 0}), std::max({box.y0, clip.y0, 0}),
            std::min({box.x1, clip.x1, dst.w}), std::min({box.y1, clip.y1, dst.h})};
}

// Calls `row(destination, source, count)` for each row of `src` at (x, y) that shows.
template <class RowFn>
void EachRow(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip, RowFn row) {
    const PixelBox box = Within({x, y, x + src.w, y + src.h}, clip, dst);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    for (int py = box.y0; py < box.y1; ++py)
        row(Row(dst, py) + box.x0, Row(src, py - y) + (box.x0 - x), box.x1 - box.x0);
}

#if defined(__SSE2__)
// Four pixels at a time, their channels widened to 16 bits in two halves.
struct Wide {
    __m128i lo, hi;
};
inline Wide Widen(__m128i v) {
    const __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi8(v, zero), _mm_unpackhi_epi8(v, zero)};
}
inline __m128i Narrow(Wide w) { return _mm_packus_epi16(w.lo, w.hi); }
// Each pixel's alpha in all four of its 16-bit channels.
inline __m128i SpreadAlpha(__m128i half) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(half, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
inline __m128i Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

// One pixel of Blend.
inline std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t na = 255 - a;
    // Red and blue side by side, green alone: no product reaches the next channel.
    const std::uint32_t rb =
        ((((s & 0xff00ff) * a) >> 8) & 0xff00ff) + ((((d & 0xff00ff) * na) >> 8) & 0xff00ff);
    const std::uint32_t g = ((((s & 0xff00) * a) >> 8) & 0xff00) + ((((d & 0xff00) * na) >> 8) & 0xff00);
    return (d & 0xff000000) | rb | g;
}

// One pixel of BlendTinted.
inline std::uint32_t BlendTintedPixel(std::uint32_t s, std::uint32_t d, SDL_Color tint) {
    const std::uint32_t a = Div255((s >> 24) * tint.a);
    if (a == 0) return d;
    const auto channel = [&](int shift, std::uint32_t t) {
        const std::uint32_t c = Div255(Div255(((s >> shift) & 0xff) * t) * a);
        return (c + Div255((255 - a) * ((d >> shift) & 0xff))) << shift;
    };
    return (d & 0xff000000) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

// One pixel of FillBlended, the colour already weighted by its alpha.
inline std::uint32_t FillPixel(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                               std::uint32_t na) {
    return (d & 0xff000000) | (r + Div255(na * ((d >> 16) & 0xff))) << 16 |
           (g + Div255(na * ((d >> 8) & 0xff))) << 8 | (b + Div255(na * (d & 0xff)));
}

}  // namespace

Picture MakePicture(SDL_Renderer* renderer, const SDL_Surface& surface) {
    return MakePicture(renderer, surface, surface.format->format);
}

Picture MakePicture(SDL_Renderer* renderer, const SDL_Surface& surface, std::uint32_t format) {
    Picture out;
    out.texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!out.texture || SDL_LockTexture(out.texture.get(), nullptr, &pixels, &pitch) != 0) return {};
    // Straight into the texture's own memory: no picture in between.
    const bool converted = SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels,
                                             surface.pitch, format, pixels, pitch) == 0;
    if (converted)
        out.pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, surface.w, surface.h, 32, pitch, format));
    SDL_UnlockTexture(out.texture.get());
    if (!converted) return {};
    return out;
}

bool Handles(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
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
        int i = 0;
#if defined(__SSE2__)
        const __m128i full = _mm_set1_epi16(255);
        for (; i + 4 <= n; i += 4) {
            const __m128i s = Load(from + i);
            const __m128i alpha = _mm_srli_epi32(s, 24);
            const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
            const __m128i solid = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
            const int clearBits = _mm_movemask_epi8(clear), solidBits = _mm_movemask_epi8(solid);
            if (clearBits == 0xffff) continue;
            if (solidBits == 0xffff) {
                Store(to + i, s);
                continue;
            }
            const __m128i d = Load(to + i);
            const Wide ws = Widen(s), wd = Widen(d);
            const auto mix = [&](__m128i sh, __m128i dh) {
                const __m128i a = SpreadAlpha(sh);
                return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sh, a), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(dh, _mm_sub_epi16(full, a)), 8));
            };
            const __m128i mixed = Narrow({mix(ws.lo, wd.lo), mix(ws.hi, wd.hi)});
            const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s));
            Store(to + i, _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), mixed), kept));
        }
#endif
        for (; i < n; ++i) to[i] = BlendPixel(from[i], to[i]);
    });
}

// SDL's tinted blend: the source tinted and weighted by its alpha, each step divided by 255.
void BlendTinted(const SDL_Surface& src, SDL_Surface& dst, int x, int y, PixelBox clip, SDL_Color tint) {
    EachRow(src, dst, x, y, clip, [tint](std::uint32_t* to, const std::uint32_t* from, int n) {
        int i = 0;
#if defined(__SSE2__)
        // Channels in memory order: blue, green, red, alpha.
        const __m128i tints = _mm_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255);
        const __m128i alphaTint = _mm_set1_epi16(tint.a);
        const __m128i full = _mm_set1_epi16(255);
        for (; i + 4 <= n; i += 4) {
            const __m128i s = Load(from + i);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xffff)
                continue;
            const Wide ws = Widen(s), wd = Widen(Load(to + i));
            // A transparent pixel adds nothing and keeps all of the destination: no special case.
            const auto mix = [&](__m128i sh, __m128i dh) {
                const __m128i a = Div255x8(_mm_mullo_epi16(SpreadAlpha(sh), alphaTint));
                const __m128i c = Div255x8(_mm_mullo_epi16(Div255x8(_mm_mullo_epi16(sh, tints)), a));
                return _mm_add_epi16(c, Div255x8(_mm_mullo_epi16(_mm_sub_epi16(full, a), dh)));
            };
            Store(to + i, Narrow({mix(ws.lo, wd.lo), mix(ws.hi, wd.hi)}));
        }
#endif
        for (; i < n; ++i) to[i] = BlendTintedPixel(from[i], to[i], tint);
    });
}

void Fill(SDL_Surface& dst, PixelBox box, PixelBox clip, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    box = Within(box, clip, dst);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    const std::uint32_t pixel =
        0xff000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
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
        int x = box.x0;
#if defined(__SSE2__)
        const __m128i fill = _mm_setr_epi16(b, g, r, 0, b, g, r, 0);
        const __m128i rest = _mm_set1_epi16(static_cast<short>(na));
        for (; x + 4 <= box.x1; x += 4) {
            const Wide wd = Widen(Load(row + x));
            const auto mix = [&](__m128i dh) {
                return _mm_add_epi16(fill, Div255x8(_mm_mullo_epi16(dh, rest)));
            };
            Store(row + x, Narrow({mix(wd.lo), mix(wd.hi)}));
        }
#endif
        for (; x < box.x1; ++x) row[x] = FillPixel(row[x], r, g, b, na);
    }
}

}  // namespace lootline::engine::software_blit
