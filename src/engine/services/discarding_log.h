#pragma once

#include <string_view>

#include "platform/log.h"

namespace lootline::engine {

// A log that keeps nothing: for a tool that works the game a million times over, whose report
// is not what the game logged, and for figures about the game rather than about a log.
class DiscardingLog : public Log {
public:
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
};

}  // namespace lootline::engine
