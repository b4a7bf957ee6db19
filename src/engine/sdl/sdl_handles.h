#pragma once

#include <memory>
#include <stdexcept>

// SDL's own types, named without its headers, so that the engine's users never see them.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace lootline::engine {

// SDL could not do what the backend needs (no video driver, no renderer...); the message
// says what was tried and SDL's reason.
struct SdlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace lootline::engine
