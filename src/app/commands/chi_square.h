#pragma once

#include <cstdint>
#include <vector>

namespace lootline {

// Pearson's test of observed counts against the chances they should follow.
struct ChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1;  // the chance of a statistic at least this large if the chances hold
};

ChiSquare TestCounts(const std::vector<std::int64_t>& observed, const std::vector<double>& chances);

// The regularized upper incomplete gamma function Q(a, x), for the chi-square tail.
double UpperGammaQ(double a, double x);

}  // namespace lootline
