#pragma once

#include <string>

namespace lootline {

// A chance as the odds texts show it: "6.9%", "0.48%", "50.01%", with `digits` after the
// point, and a comma in its place in Russian.
std::string PercentText(double p, bool russian, int digits);

// Enough digits to tell small chances apart: two below 1%, one otherwise.
std::string ChanceText(double p, bool russian);

}  // namespace lootline
