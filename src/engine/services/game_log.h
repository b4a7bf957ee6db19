#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/log_level.h"
#include "engine/services/rotating_file.h"
#include "platform/log.h"

namespace lootline::engine {

// The log of a run. Every line goes, with its time, to "lootline.log" in the data directory,
// which is kept under a bound by rotation; warnings and errors also go to stderr, where a
// player or a script runner sees them, and with `verbose` so does everything else. A log
// file that cannot be written is said once on stderr, and then stderr takes every line.
class GameLog : public Log {
public:
    static constexpr std::uintmax_t kFileBytes = 1024 * 1024;
    static constexpr int kOldFiles = 2;  // lootline.log.1 and lootline.log.2

    GameLog(const std::string& dataDir, bool verbose, std::uintmax_t fileBytes = kFileBytes);

    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    // Kept, as an info line, with `verbose` only.
    void Detail(std::string_view message) override;

    const std::string& path() const { return file_.path(); }

private:
    void Write(LogLevel level, std::string_view message);

    RotatingFile file_;
    bool verbose_;
    bool fileFailed_ = false;
};

}  // namespace lootline::engine
