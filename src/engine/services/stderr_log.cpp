#include "engine/services/stderr_log.h"

#include <cstdio>
#include <string>

namespace lootline::engine {

void StderrLog::Info(std::string_view message) { Write(LogLevel::Info, message); }
void StderrLog::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void StderrLog::Error(std::string_view message) { Write(LogLevel::Error, message); }

void StderrLog::Write(LogLevel level, std::string_view message) {
    // One write per line, so a line is never split by output from elsewhere in the process.
    std::string line;
    line.reserve(message.size() + 12);
    line += '[';
    line += LogLevelName(level);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace lootline::engine
