/*
 * Takes messages at three severities, reached through platform().log; an implementation must copy
 * any text it keeps.
 */
#pragma once

#include <string_view>

namespace lootline {

class Log {
public:
    virtual ~Log() = default;

    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
};

}  // namespace lootline
