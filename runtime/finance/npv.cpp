// NPV: the value now of a series of payments, one at the end of each period.

#include "runtime/finance/finance.h"
#include "runtime/finance/growth.h"

namespace finance {

namespace {

// A number held as the unevaluated sum hi + lo, |lo| <= ulp(hi) / 2.
struct DoubleDouble {
    double hi;
    double lo;
};

DoubleDouble twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DoubleDouble multiply(DoubleDouble a, DoubleDouble b)
{
    const double p = a.hi * b.hi;
    const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    const double s = p + e;
    return {s, e - (s - p)};
}

DoubleDouble add(DoubleDouble a, DoubleDouble b)
{
    const DoubleDouble s = twoSum(a.hi, b.hi);
    const double lo = s.lo + a.lo + b.lo;
    const double hi = s.hi + lo;
    return {hi, lo - (hi - s.hi)};
}

} // namespace

// The discount factor 1 / (1 + rate) and its powers are carried in double-double, so that the k-th
// power is still exact to about k * 2^-106, and the sum too, so that no cancellation among the
// payments costs digits: what reaches the result is the one rounding at the end.
double NPV(double rate, std::span<const double> values)
{
    constexpr const char* name = "NPV";
    detail::requireFinite(name, {rate});
    for (double value : values) {
        detail::requireFinite(name, {value});
    }
    const DoubleDouble base = twoSum(1, rate);
    if (base.hi == 0 && base.lo == 0) {
        detail::fail(name, runtime::FailureKind::DivisionByZero, "rate -1");
    }
    // 1 / base to double-double: one correction of the quotient by its remainder.
    const double q = 1 / base.hi;
    const DoubleDouble remainder = add({1, 0}, multiply({-q, 0}, base));
    const DoubleDouble discount = add({q, 0}, {remainder.hi * q, 0});

    DoubleDouble factor = discount;
    DoubleDouble sum{0, 0};
    for (double value : values) {
        const DoubleDouble t = multiply(factor, {value, 0});
        sum = add(sum, t);
        factor = multiply(factor, discount);
        if (!std::isfinite(sum.hi)) {
            break;
        }
    }
    return detail::finiteResult(name, sum.hi + sum.lo);
}

} // namespace finance
