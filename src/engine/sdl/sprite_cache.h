#pragma once

#include <string>
#include <unordered_map>

#include "engine/sdl/sdl_handles.h"
#include "platform/log.h"
#include "platform/types.h"

namespace lootline::engine {

// Sprite textures by name, loaded from SPRITES_DIR/NAME.png on first use. A sprite that cannot
// be loaded draws as a magenta and black checker, and is reported once.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, std::string spritesDir, Log& log);

    SDL_Texture* Get(const Sprite& sprite);

private:
    SDL_Renderer* renderer_;
    std::string spritesDir_;
    Log& log_;
    std::unordered_map<std::string, TexturePtr> textures_;  // null: could not be loaded
    TexturePtr placeholder_;
};

}  // namespace lootline::engine
