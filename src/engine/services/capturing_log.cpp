/*
 * Messages of the three levels all pass through Record(), which keeps them in order of arrival for
 * Contains() and Count() to search until Clear() empties the list.
 */
#include "engine/services/capturing_log.h"

#include <algorithm>

#include "engine/services/stderr_log.h"

namespace lootline::engine {

void CapturingLog::Info(std::string_view message) { Record(LogLevel::Info, message); }
void CapturingLog::Warning(std::string_view message) { Record(LogLevel::Warning, message); }
void CapturingLog::Error(std::string_view message) { Record(LogLevel::Error, message); }

void CapturingLog::Record(LogLevel level, std::string_view message) {
    // Copied, because the caller's view may not outlive the call.
    entries_.push_back({level, std::string(message)});
    if (forwardToStderr_) StderrLog::Write(level, message);
}

bool CapturingLog::Contains(LogLevel level, std::string_view substring) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        // The level must match exactly: a search for warnings does not find an error with the same
        // words.
        return e.level == level && e.message.find(substring) != std::string::npos;
    });
}

std::size_t CapturingLog::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace lootline::engine
