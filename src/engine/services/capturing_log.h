#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/log_level.h"
#include "platform/log.h"

namespace lootline::engine {

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// Keeps every message so that tests can check what the game logged; it can also pass them
// on to stderr, for reading a failing test's story.
class CapturingLog : public Log {
public:
    explicit CapturingLog(bool forwardToStderr = false) : forwardToStderr_(forwardToStderr) {}

    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    // Kept as an info line, so that tests see every detail.
    void Detail(std::string_view message) override { Info(message); }

    const std::vector<LogEntry>& entries() const { return entries_; }
    // True when some message of that level contains `substring`.
    bool Contains(LogLevel level, std::string_view substring) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }
    void SetForwardToStderr(bool forward) { forwardToStderr_ = forward; }

private:
    void Record(LogLevel level, std::string_view message);

    std::vector<LogEntry> entries_;
    bool forwardToStderr_;
};

}  // namespace lootline::engine
