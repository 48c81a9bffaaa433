/*
 * Takes the n-th root of the end-to-start ratio: 1000 to 810 over 2 years gives 0.81 ^ 0.5 - 1 =
 * -0.1, negative for a fall.
 */
#include "rivokal/calc/depreciation.h"

#include "runtime/numbers/numbers.h"

namespace rivokal {

double Depreciation(double k1, double k2, double n)
{
    const double exponent = runtime::divide(1, n);
    const double ratio = runtime::divide(k2, k1);
    return runtime::subtract(runtime::power(ratio, exponent), 1);
}

} // namespace rivokal
