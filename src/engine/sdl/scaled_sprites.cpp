#include "engine/sdl/scaled_sprites.h"

#include <SDL.h>

namespace lootline::engine {
namespace {

// A straight scaled and tinted copy of every channel, alpha included, as the renderer would
// blend it.
TexturePtr ScaledCopy(SDL_Renderer* renderer, SDL_Texture* source, int width, int height, SDL_Color tint) {
    TexturePtr target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target.get()) != 0) return nullptr;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    const SDL_Rect all{0, 0, width, height};
    const bool copied = SDL_RenderCopy(renderer, source, nullptr, &all) == 0;
    SDL_SetRenderTarget(renderer, before);
    return copied ? std::move(target) : nullptr;
}

}  // namespace

SDL_Texture* ScaledSprites::Get(SDL_Texture* source, int width, int height, SDL_Color tint, long frame) {
    if (width <= 0 || height <= 0) return nullptr;
    const std::uint32_t rgba = static_cast<std::uint32_t>(tint.r) << 24 |
                               static_cast<std::uint32_t>(tint.g) << 16 |
                               static_cast<std::uint32_t>(tint.b) << 8 | tint.a;
    auto [it, isNew] = entries_.try_emplace({source, width, height, rgba});
    Entry& entry = it->second;
    const bool askedBefore = !isNew && entry.lastFrame < frame;
    entry.lastFrame = frame;
    if (!entry.texture && !entry.tried && askedBefore) {
        entry.tried = true;
        entry.texture = ScaledCopy(renderer_, source, width, height, tint);
    }
    return entry.texture.get();
}

void ScaledSprites::Sweep(long frame) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.lastFrame < frame - kIdleFrames; });
}

}  // namespace lootline::engine
