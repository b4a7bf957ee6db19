#pragma once

#include <string>

namespace lootline::engine {

// Returns once the picture file at `path` may be read. The desktop has every file from the
// start; a browser page downloads the pictures its first frame does not draw only after that
// frame, and a picture asked for before they have arrived waits for them, so that it shows
// as itself rather than as a placeholder.
void AwaitPicture(const std::string& path);

}  // namespace lootline::engine
