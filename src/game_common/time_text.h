#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace lootline {

// "24.12.2026 10:18" in Russian, "2026-12-24 10:18" in English, in the device's time zone.
inline std::string TimeText(std::int64_t seconds, bool russian) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    const std::tm* local = std::localtime(&t);
    if (!local) return {};
    char text[32];
    std::strftime(text, sizeof text, russian ? "%d.%m.%Y %H:%M" : "%Y-%m-%d %H:%M", local);
    return text;
}

}  // namespace lootline
