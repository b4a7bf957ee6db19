#pragma once

#include <string_view>

namespace lootline::engine {

enum class LogLevel { Info, Warning, Error };

// The lower-case name a log line is tagged with: "info", "warning", "error".
constexpr std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "unknown";
}

}  // namespace lootline::engine
