/*
 * Hands an address to SDL and, when SDL reports failure, warns if there is a log.
 */
#include "engine/sdl/sdl_url_opener.h"

#include <SDL.h>

#include "platform/log.h"

namespace lootline::engine {

void SdlUrlOpener::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return;
    if (log()) log()->Warning("could not open '" + url + "': " + SDL_GetError());
}

}  // namespace lootline::engine
