/*
 * Defines the deleters here so that the header can do without SDL's own headers.
 */
#include "engine/sdl/sdl_handles.h"

#include <SDL.h>

namespace lootline::engine {

void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SdlSurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace lootline::engine
