/*
 * Waits for nothing: the path is ignored and control returns at once.
 */
#include "engine/sdl/file_arrival.h"

namespace lootline::engine {

void AwaitFile(const std::string&) {}

}  // namespace lootline::engine
