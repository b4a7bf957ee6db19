#pragma once

#include <cstdio>
#include <string>

namespace lootline {

// "6.9%", "0.48%", "86%" with `digits` after the point; a comma in Russian.
inline std::string PercentText(double p, bool russian, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f%%", digits, p * 100);
    std::string out = text;
    if (russian) {
        if (const auto dot = out.find('.'); dot != std::string::npos) out[dot] = ',';
    }
    return out;
}

// Enough digits to tell small chances apart.
inline std::string ChanceText(double p, bool russian) { return PercentText(p, russian, p < 0.01 ? 2 : 1); }

}  // namespace lootline
