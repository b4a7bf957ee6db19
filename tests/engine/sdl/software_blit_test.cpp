/*
 * Compares the renderer's own pixel routines with SDL's software renderer, bit for bit. The
 * fixture keeps two surfaces of equal size and format: SDL draws into one, the routines under test
 * draw the same into the other, and Differences counts the pixels that disagree. Each round must
 * start from identical destinations and flush SDL's queued drawing before the surfaces are read or
 * repainted directly.
 */
#include "engine/sdl/software_blit.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace lootline::testing {
namespace {

namespace blit = engine::software_blit;
using engine::PixelBox;
using engine::SurfacePtr;

// The renderer's own blits and fills against SDL's software renderer drawing the same into a
// surface of the window's format: every colour over every colour, at every alpha.
class SoftwareBlit : public ::testing::Test {
protected:
    // One column or row for each value a byte can hold, so a single picture pairs every source
    // value with every destination value: 65536 pairs.
    static constexpr int kSide = 256;

    // The members are initialised in the order they are declared, so sdl_ exists by the time the
    // renderer is created on it.
    SoftwareBlit()
        : sdl_(Surface(SDL_PIXELFORMAT_RGB888)),
          ours_(Surface(SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(sdl_.get())) {}
    // The destructor's body runs before the members are destroyed, so the renderer goes while the
    // surface it draws into is still there.
    ~SoftwareBlit() override { SDL_DestroyRenderer(renderer_); }

    static SurfacePtr Surface(Uint32 format, int w = kSide, int h = kSide) {
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    }
    // The pitch counts bytes, so the row is found on a byte pointer first and only then indexed as
    // 32-bit pixels. It fits only formats of four bytes a pixel.
    static Uint32& At(SDL_Surface& s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
    }
    // Column x holds destination value x on every channel (in three different orders).
    void PaintDestinations() {
        // Both surfaces get the same start. Since 7 is odd, x * 7 & 255 still takes each byte
        // value once, in another order: column 1 holds red 1, green 254, blue 7, and column 37 has
        // blue 3.
        for (SDL_Surface* s : {sdl_.get(), ours_.get()})
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    At(*s, x, y) = 0xff000000u | x << 16 | (255 - x) << 8 | (x * 7 & 255);
    }
    // How many pixels differ in colour; the first few are described in `where`.
    int Differences(std::string& where) {
        int count = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The top byte is masked off because this format has no alpha, so what a blit
                // leaves there is no difference.
                const Uint32 a = At(*sdl_, x, y) & 0xffffff, b = At(*ours_, x, y) & 0xffffff;
                // The count rises for each differing pixel, not just for the three that are
                // described.
                if (a != b && count++ < 3)
                    where += " (" + std::to_string(x) + "," + std::to_string(y) + "): SDL " +
                             std::to_string(a) + ", ours " + std::to_string(b);
            }
        }
        return count;
    }

    // Keep the surfaces declared before the renderer: the constructor creates the renderer from
    // sdl_.
    SurfacePtr sdl_, ours_;
    SDL_Renderer* renderer_;
};

TEST_F(SoftwareBlit, BlendsAndTintedBlendsGiveSdlsPixels) {
    const PixelBox all{0, 0, kSide, kSide};
    // Plain white, colour only, alpha only, both together, and black. The opaque white one goes
    // through Blend, the others through BlendTinted.
    const std::vector<SDL_Color> tints = {{255, 255, 255, 255}, {204, 204, 230, 255}, {255, 214, 77, 255},
                                          {255, 255, 255, 128}, {200, 100, 50, 77},   {0, 0, 0, 255}};
    SurfacePtr source = Surface(SDL_PIXELFORMAT_ARGB8888);
    for (int alpha = 0; alpha < 256; ++alpha) {
        // Row y holds source value y (in three orders), at this alpha.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                At(*source, x, y) =
                    static_cast<Uint32>(alpha) << 24 | y << 16 | (y * 3 & 255) << 8 | (255 - y);
        // The texture takes a copy of the source's pixels, so it is made anew for each alpha.
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, source.get());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (const SDL_Color tint : tints) {
            // The previous tint was blended into both surfaces, so the destinations are painted
            // again.
            PaintDestinations();
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
            // SDL may queue its drawing; without the flush the comparison could read sdl_ before
            // the copy has reached it.
            SDL_RenderFlush(renderer_);
            if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255)
                blit::Blend(*source, *ours_, 0, 0, all);
            else
                blit::BlendTinted(*source, *ours_, 0, 0, all, tint);
            std::string where;
            // Stops at the first mismatch, as later rounds would mostly repeat it at length.
            ASSERT_EQ(Differences(where), 0)
                << "alpha " << alpha << ", tint " << int(tint.r) << " " << int(tint.g) << " " << int(tint.b)
                << " " << int(tint.a) << ":" << where;
        }
        SDL_DestroyTexture(texture);
    }
}

TEST_F(SoftwareBlit, FillsGiveSdlsPixels) {
    const PixelBox all{0, 0, kSide, kSide};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (int alpha = 1; alpha < 256; ++alpha) {
        PaintDestinations();
        for (int y = 0; y < kSide; ++y) {
            // Green wraps around as a byte, so the channels change at different rates: row 52
            // gives 260, stored as 4.
            const SDL_Color c{static_cast<Uint8>(y), static_cast<Uint8>(y * 5), static_cast<Uint8>(255 - y),
                              static_cast<Uint8>(alpha)};
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            const SDL_Rect row{0, y, kSide, 1};
            SDL_RenderFillRect(renderer_, &row);
            // The box ends before its last two numbers, while SDL's rectangle has a width and
            // height: both mean row y alone.
            if (alpha == 255)
                blit::Fill(*ours_, {0, y, kSide, y + 1}, all, c.r, c.g, c.b);
            else
                blit::FillBlended(*ours_, {0, y, kSide, y + 1}, all, c);
        }
        // Needed before the comparison and also before the next round paints directly into SDL's
        // surface.
        SDL_RenderFlush(renderer_);
        std::string where;
        ASSERT_EQ(Differences(where), 0) << "alpha " << alpha << ":" << where;
    }
}

// Pictures partly outside the clip or the surface, of widths that leave pixels over after
// every four.
TEST_F(SoftwareBlit, ClippedBlitsGiveSdlsPixels) {
    PaintDestinations();
    const SDL_Rect clip{30, 40, 100, 90};
    SDL_RenderSetClipRect(renderer_, &clip);
    // The same clip given by its edges: 30 + 100 and 40 + 90 both make 130, which is already
    // outside.
    const PixelBox ourClip{30, 40, 130, 130};
    SurfacePtr picture = Surface(SDL_PIXELFORMAT_ARGB8888, 71, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 71; ++x)
            At(*picture, x, y) = static_cast<Uint32>(x * y & 255) << 24 | x << 16 | y << 8 | 9;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The clip cuts the first picture to 51 columns and the second to 29, neither a multiple of
    // four. The third ends at row 39, just above the clip, and the fourth lies beyond it and runs
    // off the surface, so these two must draw nothing.
    for (const SDL_Rect at : {SDL_Rect{10, 20, 71, 50}, SDL_Rect{101, 100, 71, 50},
                              SDL_Rect{-20, -10, 71, 50}, SDL_Rect{220, 230, 71, 50}}) {
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        blit::Blend(*picture, *ours_, at.x, at.y, ourClip);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // Columns 61 to 129 remain of this one, 69 in all, which is one over a multiple of four.
    const SDL_Rect at{61, 63, 71, 50};
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
    blit::Copy(*picture, *ours_, at.x, at.y, ourClip);
    SDL_RenderFlush(renderer_);
    SDL_DestroyTexture(texture);
    std::string where;
    EXPECT_EQ(Differences(where), 0) << where;
}

}  // namespace
}  // namespace lootline::testing
