/*
 * Turns the percent rate into a yearly growth factor first: 1000 at 10 for 2 years is 1.1 ^ 2 x
 * 1000 = 1210.
 */
#include "rivokal/calc/compound_interest.h"

#include "runtime/numbers/numbers.h"

namespace rivokal {

double CompoundInterest(double K, double r, double n)
{
    const double factor = runtime::add(runtime::divide(r, 100), 1);
    return runtime::multiply(runtime::power(factor, n), K);
}

} // namespace rivokal
