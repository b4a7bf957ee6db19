/*
 * Formats each message once for the log file, with time and level, and decides whether stderr gets
 * it too. The four public methods all end in Write, whose fileFailed_ flag, once set, stays set
 * for the rest of the run.
 */
#include "engine/services/game_log.h"

#include <ctime>
#include <filesystem>

#include "engine/services/stderr_log.h"

namespace lootline::engine {
namespace {

std::string LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    // The buffer's contents are unspecified when strftime fails, so a placeholder of the same
    // width keeps the lines aligned.
    if (!::localtime_r(&now, &local) || !std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local))
        return "0000-00-00 00:00:00";
    return text;
}

}  // namespace

GameLog::GameLog(const std::string& dataDir, bool verbose, std::uintmax_t fileBytes)
    : file_((std::filesystem::path(dataDir) / "lootline.log").string(), fileBytes, kOldFiles),
      verbose_(verbose) {}

void GameLog::Info(std::string_view message) { Write(LogLevel::Info, message); }
void GameLog::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void GameLog::Error(std::string_view message) { Write(LogLevel::Error, message); }
void GameLog::Detail(std::string_view message) {
    if (verbose_) Write(LogLevel::Info, message);
}

void GameLog::Write(LogLevel level, std::string_view message) {
    if (!fileFailed_) {
        std::string line = LocalTimeNow();
        line += " [";
        line += LogLevelName(level);
        line += "] ";
        line += message;
        line += '\n';
        if (!file_.Append(line)) {
            // Set before the stderr check below, so the message that could not be filed is itself
            // printed there.
            fileFailed_ = true;
            StderrLog::Write(LogLevel::Warning,
                             "cannot write the log file '" + file_.path() + "'; the whole log goes here");
        }
    }
    if (level != LogLevel::Info || verbose_ || fileFailed_) StderrLog::Write(level, message);
}

}  // namespace lootline::engine
