#pragma once

namespace rivokal {

// The simple interest of capital K at a yearly rate of r percent over d days, on a year of 360 days:
// ((K x r) x d) / 36000. Throws runtime::Failure when a product is beyond the 64-bit range.
double Interest(double K, double r, double d);

} // namespace rivokal
