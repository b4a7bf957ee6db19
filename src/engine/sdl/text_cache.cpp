/*
 * Turns a label's text command into a white texture and keeps it under the owning component, so an
 * unchanged label costs a key comparison instead of a render. Get decides whether the kept entry
 * still fits and calls Build when it does not. Build fits the text, draws its lines onto one
 * canvas surface and makes the texture from that.
 */
#include "engine/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

#include "engine/layout/canvas_geometry.h"
#include "engine/sdl/software_blit.h"
#include "engine/ui/text_fit.h"

namespace lootline::engine {

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, bool keepPixels)
    : renderer_(renderer), fonts_(fonts), keepPixels_(keepPixels) {}

// The result points into the map: adding other labels leaves it valid, but a later Get for the
// same owner may overwrite it and Sweep may erase it.
const TextTexture& TextCache::Get(const DrawCommand& command, float scale, Vec2 boxPixels) {
    // The height counts only under best fit, so other labels survive a change of height. Rounding
    // absorbs jitter: widths 119.6 and 120.4 both give 120.
    Key key{command.text, scale, static_cast<int>(std::lround(boxPixels.x)),
            command.text.bestFit ? static_cast<int>(std::lround(boxPixels.y)) : 0};
    Entry& entry = entries_[command.owner];
    // Entries are keyed by address, which a new component may reuse, so an expired token forces a
    // rebuild even when the key matches.
    if (entry.life.expired() || !(entry.key == key)) {
        entry.life = command.owner->life();
        entry.key = std::move(key);
        entry.built = Build(entry.key);
        ++builds_;
    }
    return entry.built;
}

float TextCache::Advance(const DrawCommand& command, const TextTexture& built, std::size_t bytes) {
    TTF_Font* font = fonts_.Get(built.pixelSize, command.text.bold);
    return fonts_.Width(font, std::string_view(command.text.text).substr(0, bytes));
}

void TextCache::Sweep() {
    std::erase_if(entries_, [](const auto& item) { return item.second.life.expired(); });
}

TextTexture TextCache::Build(const Key& key) {
    TextTexture out;
    const FittedText lines = FitText(
        key.run, key.scale, {static_cast<float>(key.boxWidth), static_cast<float>(key.boxHeight)}, fonts_);
    out.pixelSize = lines.pixelSize;
    TTF_Font* font = fonts_.Get(out.pixelSize, key.run.bold);
    out.lineHeight = lines.lineHeight;
    // The font size and line height are already set here, so a text without a texture still
    // carries them.
    if (!font || key.run.text.empty()) return out;
    out.width = static_cast<int>(std::ceil(lines.width));
    out.height = lines.height;
    if (out.width <= 0 || out.height <= 0) return out;
    const SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, out.width, out.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return out;
    SDL_FillRect(canvas.get(), nullptr, 0);
    const float alignX = AlignmentFactors(key.run.alignment).x;
    int y = 0;
    for (std::string_view line : lines.lines) {
        if (!line.empty()) {
            const SurfacePtr rendered(
                TTF_RenderUTF8_Blended(font, std::string(line).c_str(), SDL_Color{255, 255, 255, 255}));
            if (rendered) {
                // Copies coverage as it is; blending onto the clear canvas would darken the white
                // glyph edges.
                SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_NONE);
                SDL_Rect at{static_cast<int>(std::lround((out.width - rendered->w) * alignX)), y, rendered->w,
                            rendered->h};
                SDL_BlitSurface(rendered.get(), nullptr, canvas.get(), &at);
            }
        }
        y += out.lineHeight;
    }
    if (keepPixels_) {
        software_blit::Picture picture = software_blit::MakePicture(renderer_, *canvas);
        out.texture = std::move(picture.texture);
        out.pixels = std::move(picture.pixels);
    } else {
        out.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    }
    if (out.texture) SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace lootline::engine
