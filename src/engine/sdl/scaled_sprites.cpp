/*
 * Keeps scaled and tinted copies of textures, made by drawing the source into a target texture.
 * Get() notes the frame of each request and makes the copy on a request in a later frame; until
 * then the caller gets null. Sweep() drops the entries left idle.
 */
#include "engine/sdl/scaled_sprites.h"

#include <SDL.h>

namespace lootline::engine {
namespace {

// A straight scaled and tinted copy of every channel, alpha included, as the renderer would
// blend it; read back into a picture with its pixels in reach when `keepPixels`.
software_blit::Picture ScaledCopy(SDL_Renderer* renderer, SDL_Texture* source, int width, int height,
                                  SDL_Color tint, bool keepPixels) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    // Faded copies need an alpha channel to carry tint.a, even when the source has none.
    if (SDL_ISPIXELFORMAT_ALPHA(format) || tint.a != 255) format = SDL_PIXELFORMAT_ARGB8888;
    software_blit::Picture out;
    TexturePtr target(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target) return out;
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target.get()) != 0) return out;
    // Without blending, the source's alpha is written as it is instead of mixing with the new
    // target's undefined contents. These settings stay on the source, so its next draw must set
    // its own.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    const SDL_Rect all{0, 0, width, height};
    bool copied = SDL_RenderCopy(renderer, source, nullptr, &all) == 0;
    SurfacePtr read;
    if (copied && keepPixels) {
        read.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
        // Reads from the current target, so it has to run before the old target is restored.
        copied = read && SDL_RenderReadPixels(renderer, nullptr, format, read->pixels, read->pitch) == 0;
    }
    SDL_SetRenderTarget(renderer, before);
    if (!copied) return {};
    if (!read) {
        out.texture = std::move(target);
        return out;
    }
    return software_blit::MakePicture(renderer, *read);
}

}  // namespace

const software_blit::Picture* ScaledSprites::Get(SDL_Texture* source, int width, int height, SDL_Color tint,
                                                 long frame) {
    if (width <= 0 || height <= 0) return nullptr;
    const std::uint32_t rgba = static_cast<std::uint32_t>(tint.r) << 24 |
                               static_cast<std::uint32_t>(tint.g) << 16 |
                               static_cast<std::uint32_t>(tint.b) << 8 | tint.a;
    auto [it, isNew] = entries_.try_emplace({source, width, height, rgba});
    Entry& entry = it->second;
    // Repeats within one frame do not count: first asked for in frame 10, a copy is made in frame
    // 11 at the earliest.
    const bool askedBefore = !isNew && entry.lastFrame < frame;
    entry.lastFrame = frame;
    if (!entry.scaled.texture && !entry.tried && askedBefore) {
        entry.tried = true;
        entry.scaled = ScaledCopy(renderer_, source, width, height, tint, keepPixels_);
    }
    return entry.scaled.texture ? &entry.scaled : nullptr;
}

void ScaledSprites::Sweep(long frame) {
    // At frame 900, entries last asked for before frame 600 go, and with them the memory of a
    // failed copy.
    std::erase_if(entries_, [&](const auto& item) { return item.second.lastFrame < frame - kIdleFrames; });
}

}  // namespace lootline::engine
