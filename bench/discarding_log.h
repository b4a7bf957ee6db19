#pragma once

#include <string_view>

#include "platform/log.h"

namespace lootline {

// Every keep and every list growth logs; the figures are about the game, not about a log.
class DiscardingLog : public Log {
public:
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
};

}  // namespace lootline
