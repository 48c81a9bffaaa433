/*
 * Folds the percent rates into one growth product, then takes its n-th root: 5 and 15 give 1.05 x
 * 1.15 = 1.2075, root 1.0989, result 0.0989.
 */
#include "rivokal/calc/avg_interest.h"

#include "runtime/numbers/numbers.h"

namespace rivokal {

double AvgInterest(std::span<const double> a)
{
    double P = 1;
    for (const double rate : a) {
        P = runtime::multiply(P, runtime::add(runtime::divide(rate, 100), 1));
    }
    const double n = static_cast<double>(a.size());
    return runtime::subtract(runtime::power(P, runtime::divide(1, n)), 1);
}

} // namespace rivokal
