#pragma once

#include <iomanip>
#include <sstream>
#include <string>

namespace lootline {

// How the odds tool writes its numbers, whatever the user's locale.

// A simulation whose counts would arise this rarely from its stated odds is reported as
// departing from them. Small enough that a sound draw fails about once in ten thousand runs.
inline constexpr double kDepartureP = 1e-4;

inline std::string Percent(double p, int digits = 3) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << p * 100 << "%";
    return text.str();
}

inline std::string Fixed(double v, int digits = 1) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << v;
    return text.str();
}

inline std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string quoted = "\"";
    for (const char ch : s) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

}  // namespace lootline
