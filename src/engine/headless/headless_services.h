#pragma once

#include <cstdint>
#include <string>

#include "engine/services.h"
#include "engine/services/build_settings.h"

namespace lootline::engine {

struct BackendOptions {
    std::string dataDir;     // the persistent data directory, already resolved
    std::uint32_t seed = 0;  // the one random generator's seed
    bool adsSupported = AdsInThisBuild();  // false: the device offers no adverts (--no-ads)
};

// The renderer-free backend: real preference store, files, XML, text case and system
// language and Box2D physics; a fixed 1/60 s frame; audio, adverts and the URL opener that
// only record what they are asked.
Services MakeHeadlessServices(const BackendOptions& options);

}  // namespace lootline::engine
