#pragma once

#include <string>

namespace lootline::engine {

// Returns once the asset file at `path` (a picture, a sound) may be read. The desktop has
// every file from the start; a browser page downloads what its first frame does not need only
// after that frame, and a file asked for before it has arrived waits for it, so that a picture
// shows as itself rather than as a placeholder, and a sound plays.
void AwaitFile(const std::string& path);

}  // namespace lootline::engine
