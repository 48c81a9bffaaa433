#include "runtime/finance/cents.h"

#include "runtime/finance/growth.h"

#include <cmath>

namespace finance {

Cents roundedCents(double cents)
{
    // Below -maxCents too, or a figure of minus infinity would reach the conversion to whole cents.
    if (!(std::fabs(cents) <= static_cast<double>(maxCents))) {
        detail::fail("roundedCents", runtime::FailureKind::Overflow, "a figure beyond 100,000,000,000.00");
    }
    const double whole = std::floor(cents);
    const double up = cents - whole >= 0.5 - 1e-15 * cents ? 1 : 0;
    return static_cast<Cents>(whole + up);
}

} // namespace finance
