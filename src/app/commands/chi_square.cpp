#include "app/commands/chi_square.h"

#include <cmath>

namespace lootline {
namespace {

// Stops either expansion should it not reach the precision.
constexpr int kMaxTerms = 1000;
constexpr double kPrecision = 1e-14;

// P(a, x) by its power series; converges quickly for x < a + 1.
double LowerSeries(double a, double x) {
    double term = 1 / a, sum = term;
    for (int n = 1; n < kMaxTerms && std::abs(term) > std::abs(sum) * kPrecision; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    // The factor is built from logarithms, since the power and the gamma function could overflow
    // on their own.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz); converges quickly for x >= a + 1.
double UpperFraction(double a, double x) {
    // Stands in for a zero denominator, which would otherwise be divided by.
    constexpr double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < kPrecision) break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double UpperGammaQ(double a, double x) {
    if (x <= 0) return 1;
    return x < a + 1 ? 1 - LowerSeries(a, x) : UpperFraction(a, x);
}

ChiSquare TestCounts(const std::vector<std::int64_t>& observed, const std::vector<double>& chances) {
    std::int64_t total = 0;
    for (const std::int64_t n : observed) total += n;
    ChiSquare result;
    bool impossible = false;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double expected = chances[i] * static_cast<double>(total);
        // An outcome that should never happen did: no chance of that if the chances hold.
        impossible = impossible || (expected <= 0 && observed[i] > 0);
        if (expected <= 0) continue;
        const double gap = static_cast<double>(observed[i]) - expected;
        result.statistic += gap * gap / expected;
        ++result.degreesOfFreedom;
    }
    result.degreesOfFreedom = result.degreesOfFreedom > 0 ? result.degreesOfFreedom - 1 : 0;
    if (result.degreesOfFreedom > 0)
        result.pValue = UpperGammaQ(result.degreesOfFreedom / 2.0, result.statistic / 2);
    if (impossible) result.pValue = 0;
    return result;
}

}  // namespace lootline
