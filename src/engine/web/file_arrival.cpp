#include "engine/sdl/file_arrival.h"

#include <emscripten.h>

// The page (web/page.js) knows which files came in its first download and which follow; for
// one of those it resolves once they are all in the file system.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_ASYNC_JS(void, AwaitAssetFile, (const char* path), {
    await Module.fileArrived(UTF8ToString(path));
});
// clang-format on

namespace lootline::engine {

void AwaitFile(const std::string& path) { AwaitAssetFile(path.c_str()); }

}  // namespace lootline::engine
