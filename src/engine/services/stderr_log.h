#pragma once

#include <string_view>

#include "engine/services/log_level.h"
#include "platform/log.h"

namespace lootline::engine {

// Writes each message to stderr as one line, "[info] message".
class StderrLog : public Log {
public:
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;

    static void Write(LogLevel level, std::string_view message);
};

}  // namespace lootline::engine
