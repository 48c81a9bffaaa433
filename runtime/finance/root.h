#pragma once

#include <cmath>

// The one root finder of the finance functions: Newton's method kept inside a bracket of rates.
namespace finance::detail {

// A function's value at a rate, and its slope there, which need only be close for Newton's method.
struct Residual {
    double value;
    double slope;
};

inline int sign(double x)
{
    return (x > 0) - (x < 0);
}

// A rate strictly between lo and hi (both above -1), halving (1 + r) on a log scale while the two are
// far apart.
inline double midpoint(double lo, double hi)
{
    if (hi - lo > 1 + lo) {
        const double mid = std::expm1(0.5 * (std::log1p(lo) + std::log1p(hi)));
        if (mid > lo && mid < hi) {
            return mid;
        }
    }
    return lo + 0.5 * (hi - lo);
}

// The one root in (lo, hi) of residual(rate) -> Residual, which has the sign loSign below the root and
// the other above it. Newton's method from start, kept inside the shrinking bracket, with a bisection
// wherever a step leaves it or does not halve. Ends when a step falls below the last bits.
template <typename Function>
double bracketedRoot(Function residual, double lo, double hi, int loSign, double start)
{
    constexpr int maxEvaluations = 200; // more than Newton or bisection ever needs
    double r = start > lo && start < hi ? start : midpoint(lo, hi);
    double previousStep = hi - lo;
    for (int i = 0; i < maxEvaluations; ++i) {
        const Residual f = residual(r);
        const int s = sign(f.value);
        if (s == 0) {
            return r;
        }
        (s == loSign ? lo : hi) = r;
        const double step = f.value / f.slope;
        double next = r - step;
        const bool newton =
            std::isfinite(next) && next > lo && next < hi && std::fabs(step) <= 0.5 * std::fabs(previousStep);
        if (newton && std::fabs(step) <= 0x1p-52 * (std::fabs(r) + 0x1p-72)) {
            return next;
        }
        if (!newton) {
            next = midpoint(lo, hi);
            if (!(next > lo && next < hi)) {
                return r; // lo and hi are neighbours
            }
        }
        previousStep = newton ? step : next - r;
        r = next;
    }
    return r;
}

} // namespace finance::detail
