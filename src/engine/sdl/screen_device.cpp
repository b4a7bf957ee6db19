#include "engine/sdl/screen_device.h"

#include <SDL.h>

namespace lootline::engine {

// SDL 2 tells of no safe area on the desktop: a window there is all usable.
Insets SafeAreaInPoints() { return {}; }

void FollowKeyboard(PointerInput& input, const CanvasView&, const DrawList&, Vec2) {
    const bool typing = input.focused() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace lootline::engine
