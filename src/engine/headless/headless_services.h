#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/services.h"
#include "engine/services/build_settings.h"

namespace lootline::engine {

struct BackendOptions {
    BackendOptions(std::string dir, std::uint32_t seedValue, std::string localeName = {},
                   bool verboseLog = false, bool ads = AdsInThisBuild())
        : dataDir(std::move(dir)),
          seed(seedValue),
          locale(std::move(localeName)),
          verbose(verboseLog),
          adsSupported(ads) {}

    std::string dataDir;                     // the persistent data directory, already resolved
    std::uint32_t seed;                      // the one random generator's seed
    std::string locale;                      // the device language ("ru_RU"); empty: the system's
    bool verbose;                            // the whole log on stderr, not only warnings and errors
    bool adsSupported;                       // false: the device offers no adverts (--no-ads)
    std::optional<std::int64_t> ledgerTime;  // the ledger rows' time (--time); none: now
};

// The renderer-free backend: real preference store, files, XML, text case and system
// language and Box2D physics; a fixed 1/60 s frame; audio, adverts and the URL opener that
// only record what they are asked. The log is `log` when given (tests pass one that captures),
// else the run's log in the data directory; the files take it at once, so a log is given here,
// never swapped in later. Temporary files that interrupted writes left in the data directory
// are removed. Throws when the data directory or the preference store cannot be used.
Services MakeHeadlessServices(const BackendOptions& options, std::unique_ptr<Log> log = nullptr);

// The same backend with the player's data in memory: files, preferences and the ledger keep the
// rules of the real ones and last as long as the services. `options.dataDir` is not used.
Services MakeMemoryServices(const BackendOptions& options, std::unique_ptr<Log> log);

}  // namespace lootline::engine
