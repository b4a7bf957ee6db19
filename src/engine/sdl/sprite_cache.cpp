#include "engine/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace lootline::engine {
namespace {

TexturePtr MakePlaceholder(SDL_Renderer* renderer) {
    constexpr int kSide = 8;
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            SDL_Rect dot{x, y, 1, 1};
            SDL_FillRect(surface.get(), &dot,
                         SDL_MapRGBA(surface->format, magenta ? 255 : 0, 0, magenta ? 255 : 0, 255));
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    // Nearest-neighbour keeps the checker crisp at any size.
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string spritesDir, Log& log)
    : renderer_(renderer),
      spritesDir_(std::move(spritesDir)),
      log_(log),
      placeholder_(MakePlaceholder(renderer)) {}

SDL_Texture* SpriteCache::Get(const Sprite& sprite) {
    auto it = textures_.find(sprite.name);
    if (it == textures_.end()) {
        const std::string path = spritesDir_ + "/" + sprite.name + ".png";
        TexturePtr texture(IMG_LoadTexture(renderer_, path.c_str()));
        if (!texture)
            log_.Warning("sprite '" + sprite.name + "' cannot be loaded from " + path + " (" +
                         IMG_GetError() + "); drawing a placeholder");
        else
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        it = textures_.emplace(sprite.name, std::move(texture)).first;
    }
    return it->second ? it->second.get() : placeholder_.get();
}

}  // namespace lootline::engine
