#pragma once

namespace rivokal {

// The average yearly rate of change, as a fraction, of a value that went from k1 to k2 in n years:
// (k2 / k1) ^ (1 / n) - 1. Throws runtime::Failure for k1 or n of 0.
double Depreciation(double k1, double k2, double n);

} // namespace rivokal
