#pragma once

namespace rivokal {

// Capital K after n years of yearly compounding at r percent: ((r / 100) + 1) ^ n x K.
// Throws runtime::Failure when the power or the product is beyond the 64-bit range.
double CompoundInterest(double K, double r, double n);

} // namespace rivokal
