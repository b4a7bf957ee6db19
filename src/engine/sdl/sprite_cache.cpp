#include "engine/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <filesystem>

#include "engine/sdl/file_arrival.h"
#include "engine/sdl/software_blit.h"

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

// Whether every pixel is fully opaque; for a picture without alpha, or with it in the top byte
// of 32-bit pixels.
bool Opaque(const SDL_Surface& surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface.format->format)) return true;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xff) return false;
        }
    }
    return true;
}

// A picture as loaded, or, when its pixels are not plain colours with any alpha in the top byte
// (a palette, a colour key, another layout), the same in ARGB8888.
SurfacePtr Plain(SurfacePtr file) {
    const SDL_PixelFormat& format = *file->format;
    const bool plain = !SDL_ISPIXELFORMAT_INDEXED(format.format) && !SDL_HasColorKey(file.get()) &&
                       (!SDL_ISPIXELFORMAT_ALPHA(format.format) ||
                        (format.BytesPerPixel == 4 && format.Amask == 0xff000000));
    if (plain) return file;
    return SurfacePtr(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The picture at BASE.png, or else BASE.jpg (the browser gets its opaque backgrounds so);
// `tried` names the files looked for.
SurfacePtr ReadPicture(const std::string& base, std::string& tried) {
    for (const char* extension : {".png", ".jpg"}) {
        const std::string path = base + extension;
        tried += (tried.empty() ? "" : " or ") + path;
        AwaitFile(path);
        if (std::filesystem::exists(path)) return SurfacePtr(IMG_Load(path.c_str()));
    }
    return nullptr;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::uint32_t windowFormat, bool keepPixels,
                         std::string spritesDir, Log& log)
    : renderer_(renderer),
      windowFormat_(windowFormat),
      keepPixels_(keepPixels),
      spritesDir_(std::move(spritesDir)),
      log_(log),
      placeholder_{MakePlaceholder(renderer), nullptr, true} {}

const SpriteCache::Loaded& SpriteCache::Get(const Sprite& sprite) {
    auto it = textures_.find(sprite.name);
    if (it == textures_.end()) {
        Loaded loaded;
        std::string tried;
        if (SurfacePtr file = ReadPicture(spritesDir_ + "/" + sprite.name, tried); file) {
            // PNG files load in RGB or ABGR order, which the software renderer would convert
            // pixel by pixel at every blit. An opaque picture is kept in the window's own
            // format, which it copies and scales straight; one with transparency in
            // ARGB8888, which it blends into the window fastest.
            if (const SurfacePtr source = Plain(std::move(file)); source) {
                loaded.opaque = Opaque(*source);
                const Uint32 format = loaded.opaque ? windowFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888};
                if (keepPixels_) {
                    software_blit::Picture picture = software_blit::MakePicture(renderer_, *source, format);
                    loaded.texture = std::move(picture.texture);
                    loaded.pixels = std::move(picture.pixels);
                } else if (const SurfacePtr native(SDL_ConvertSurfaceFormat(source.get(), format, 0));
                           native) {
                    loaded.texture.reset(SDL_CreateTextureFromSurface(renderer_, native.get()));
                }
            }
        }
        if (!loaded.texture)
            log_.Warning("sprite '" + sprite.name + "' cannot be loaded from " + tried + " (" +
                         IMG_GetError() + "); drawing a placeholder");
        it = textures_.emplace(sprite.name, std::move(loaded)).first;
    }
    return it->second.texture ? it->second : placeholder_;
}

std::vector<std::string> SpriteCache::names() const {
    std::vector<std::string> out;
    for (const auto& [name, loaded] : textures_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace lootline::engine
