#include "engine/sdl/picture_arrival.h"

#include <emscripten.h>

// The page (web/page.js) knows which pictures came in its first download and which follow;
// for one of those it resolves once they are all in the file system.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_ASYNC_JS(void, AwaitPictureFile, (const char* path), {
    await Module.pictureArrived(UTF8ToString(path));
});
// clang-format on

namespace lootline::engine {

void AwaitPicture(const std::string& path) { AwaitPictureFile(path.c_str()); }

}  // namespace lootline::engine
