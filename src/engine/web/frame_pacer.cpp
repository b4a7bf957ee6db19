#include "engine/sdl/frame_pacer.h"

#include <emscripten.h>

// The page shows a frame only once the game gives control back to the browser, and the
// browser calls back at the display's own rate: no sleeping of ours would be seen. The page
// (web/start.js) counts the frames, and holds the game there when another tab takes it over.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
// The page judges its render scale by the frames' pace (web/screen.js) from the time each
// frame was shown.
EM_ASYNC_JS(void, NextAnimationFrame, (), {
    const shown = await Module.nextFrame();
    if (Module.screen) Module.screen.frameShown(shown);
});
// clang-format on

namespace lootline::engine {

void FramePacer::Wait() {
    NextAnimationFrame();
    lastFrame_ = std::chrono::steady_clock::now();
}

}  // namespace lootline::engine
