#include "engine/sdl/desktop.h"

#include <SDL.h>
#include <cstdlib>
#include <string_view>

namespace lootline::engine {
namespace {

bool Given(const char* value) { return value && *value; }

}  // namespace

bool WaylandReachable(const char* socket, const char* display, const char* runtimeDir) {
    return Given(socket) || (Given(display) && display[0] == '/') || Given(runtimeDir);
}

bool CanShowWindows() {
#ifndef __EMSCRIPTEN__
    // The player's own choice of driver is SDL's to try; otherwise Wayland is left out where
    // it cannot answer, so that its library's complaint does not open the game's output.
    if (!Given(std::getenv("SDL_VIDEODRIVER")) &&
        !WaylandReachable(std::getenv("WAYLAND_SOCKET"), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("XDG_RUNTIME_DIR")))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    const bool shows =
        !name.empty() && name != "offscreen" && name != "dummy" && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

void ShowErrorBox(const std::string& title, const std::string& message) {
#ifdef __EMSCRIPTEN__
    // The page says in its own words that the game stopped: the browser's alert would show,
    // on the game's origin, whatever a link put into the message (a script's name).
    static_cast<void>(title);
    static_cast<void>(message);
#else
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
#endif
}

}  // namespace lootline::engine
