#include "engine/sdl/frame_pacer.h"

#include <emscripten.h>

// The page shows a frame only once the game gives control back to the browser, and the
// browser calls back at the display's own rate: no sleeping of ours would be seen.
EM_ASYNC_JS(void, NextAnimationFrame, (), {
    await new Promise(resolve = > requestAnimationFrame(resolve));
    Module.framesShown++;
});

namespace lootline::engine {

void FramePacer::Wait() {
    NextAnimationFrame();
    lastFrame_ = std::chrono::steady_clock::now();
}

}  // namespace lootline::engine
