#pragma once

#include <cstdint>

// Money in whole cents, and the one rounding of a figure to the cent that every sum of money of the
// run time takes, so that nothing drifts over the longest schedule or deposit.
namespace finance {

using Cents = std::int64_t;

// The largest figure held: 100,000,000,000.00. Up to there a figure in cents formed in a double (a
// balance times a rate, a capital times a rate and a number of days) is exact to far less than a cent.
inline constexpr Cents maxCents = 10'000'000'000'000;

// Whole cents of a figure in cents of 0 or more, halves away from zero. A figure short of a half by at
// most 1e-15 of its size counts as the half, since it is the binary image of a decimal figure: 10.00 at
// 0.35 % is 3.5 cents of interest, which the rate 0.35 / 100 gives as 3.4999999999999996.
// Throws runtime::Failure(Overflow) above maxCents, below -maxCents, or for a figure that is not a number.
Cents roundedCents(double cents);

} // namespace finance
