/*
 * Does nothing, so a caller goes straight on to read its picture.
 */
#include "engine/sdl/picture_arrival.h"

namespace lootline::engine {

void AwaitPicture(const std::string&) {}

}  // namespace lootline::engine
