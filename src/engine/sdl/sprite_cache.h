#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/sdl_handles.h"
#include "platform/log.h"
#include "platform/types.h"

namespace lootline::engine {

// Sprite textures by name, loaded from SPRITES_DIR/NAME.png (or NAME.jpg) on first use. A sprite that cannot
// be loaded draws as a magenta and black checker, and is reported once.
class SpriteCache {
public:
    struct Loaded {
        TexturePtr texture;  // null: could not be loaded
        SurfacePtr pixels;   // the texture's pixels, for the software renderer's own blits
        // Every pixel fully opaque: drawn untinted in alpha and unturned, it needs no blending.
        bool opaque = false;
    };

    // `windowFormat`: the SDL pixel format of the window drawn into. `keepPixels`: keep each
    // texture's pixels in reach, for the software renderer's own blits.
    SpriteCache(SDL_Renderer* renderer, std::uint32_t windowFormat, bool keepPixels, std::string spritesDir,
                Log& log);

    // The sprite's texture, in the pixel format the renderer draws fastest from, or the
    // placeholder (opaque too) for a sprite that cannot be loaded.
    const Loaded& Get(const Sprite& sprite);
    // The sprites asked for so far, by name, in order of name.
    std::vector<std::string> names() const;

private:
    SDL_Renderer* renderer_;
    std::uint32_t windowFormat_;
    bool keepPixels_;
    std::string spritesDir_;
    Log& log_;
    std::unordered_map<std::string, Loaded> textures_;
    Loaded placeholder_;
};

}  // namespace lootline::engine
