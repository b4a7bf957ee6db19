#pragma once

#include <cstdint>
#include <string>

#include "engine/services.h"

namespace lootline::engine {

struct BackendOptions {
    std::string dataDir;     // the persistent data directory, already resolved
    std::uint32_t seed = 0;  // the one random generator's seed
};

// The renderer-free backend: real preference store, files, XML, text case and system
// language and Box2D physics; a fixed 1/60 s frame; audio that only records; no adverts or
// browser.
Services MakeHeadlessServices(const BackendOptions& options);

}  // namespace lootline::engine
