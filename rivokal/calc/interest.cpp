/*
 * Multiplies before dividing: 1000 at 5 over 90 days is 450000 / 36000 = 12.5.
 */
#include "rivokal/calc/interest.h"

#include "runtime/numbers/numbers.h"

namespace rivokal {

double Interest(double K, double r, double d)
{
    return runtime::divide(runtime::multiply(runtime::multiply(K, r), d), 36000);
}

} // namespace rivokal
