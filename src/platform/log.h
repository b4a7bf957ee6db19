#pragma once

#include <string_view>

namespace lootline {

class Log {
public:
    virtual ~Log() = default;

    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    // What only a run that asks for every detail keeps (the whole text of a file the game
    // writes, which could fill the log and rotate its history out): none by default.
    virtual void Detail(std::string_view message) { (void)message; }
};

}  // namespace lootline
