#include "runtime/finance/growth.h"

#include <string>

namespace finance::detail {

void fail(const char* function, runtime::FailureKind kind, const std::string& why)
{
    throw runtime::Failure(kind, std::string(function) + ": " + why);
}

double Growth::logOfNegativeBase(double rate)
{
    // -1 - rate is exact, and so is its distance from 1, -2 - rate, where the base is near -1.
    if (rate >= -3 && rate <= -1.5) {
        return std::log1p(-2 - rate);
    }
    return std::log(-1 - rate);
}

double Growth::scaledByLogs(double c, double k, double x) const
{
    // The exponent is large here: its own rounding error is carried along.
    const double q = x * m_log;
    const double e = std::fma(x, m_log, -q);
    const double sign = m_rate < -1 && isOdd(x) ? -(c * k) : c * k;
    return std::copysign(std::exp(std::log(std::fabs(c)) + std::log(std::fabs(k)) + q + e), sign);
}

double Growth::balance(double pv, double fv, double j, double nper) const
{
    const double all = m_log > 0 ? powers(-nper).minusOne : powers(nper).minusOne;
    // A part whose amount is 0 is skipped, and so is the exponential it would take.
    double fromPv = 0;
    double fromFv = 0;
    if (m_log > 0) {
        // pv (1 - (1+r)^(j-n)) / (1 - (1+r)^-n) and fv (1+r)^(j-n) (1 - (1+r)^-j) / (1 - (1+r)^-n)
        const Powers rest = powers(j - nper);
        fromPv = pv * (rest.minusOne / all);
        fromFv = fv == 0 ? 0 : scaled(fv, powers(-j).minusOne / all, rest.power, j - nper);
    } else {
        // pv (1+r)^j ((1+r)^(n-j) - 1) / ((1+r)^n - 1) and fv ((1+r)^j - 1) / ((1+r)^n - 1)
        const Powers done = powers(j);
        fromPv = pv == 0 ? 0 : scaled(pv, powers(nper - j).minusOne / all, done.power, j);
        fromFv = fv * (done.minusOne / all);
    }
    return fromPv - fromFv;
}

double Growth::principalPart(double c, double j, double nper) const
{
    if (c == 0) {
        return 0;
    }
    if (isZero()) {
        return c / nper;
    }
    if (m_log > 0) {
        return scaled(c, m_rate / -powers(-nper).minusOne, powers(j - nper).power, j - nper);
    }
    return scaled(c, m_rate / powers(nper).minusOne, powers(j).power, j);
}

} // namespace finance::detail
