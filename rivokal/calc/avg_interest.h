#pragma once

#include <span>

namespace rivokal {

// The average of yearly rates a (in percent) as a fraction: the one rate that compounds to the same
// product P of (1 + a[i] / 100) over the same years, P ^ (1 / n) - 1.
// Throws runtime::Failure for no years, or when the product is beyond the 64-bit range.
double AvgInterest(std::span<const double> a);

} // namespace rivokal
