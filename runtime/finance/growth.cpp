#include "runtime/finance/growth.h"

#include <string>

namespace finance::detail {

void fail(const char* function, runtime::FailureKind kind, const char* why)
{
    throw runtime::Failure(kind, std::string(function) + ": " + why);
}

void requireFinite(const char* function, std::initializer_list<double> arguments)
{
    for (double argument : arguments) {
        if (!std::isfinite(argument)) {
            fail(function, runtime::FailureKind::InvalidOperation, "argument not finite");
        }
    }
}

void requireRateAboveMinusOne(const char* function, double rate)
{
    if (!(rate > -1)) {
        fail(function, runtime::FailureKind::InvalidOperation, "rate at or below -1");
    }
}

double finiteResult(const char* function, double result)
{
    if (!std::isfinite(result)) {
        fail(function, runtime::FailureKind::Overflow, "result out of range");
    }
    return result;
}

// x * log1p(rate) is split into its rounded value and the rounding error, which is folded back in
// to first order: for long terms the exponent is large and its last bit alone would cost digits.
double Growth::power(double x) const
{
    const double p = x * m_log;
    const double e = std::fma(x, m_log, -p);
    const double g = std::exp(p);
    return std::fma(g, e, g);
}

double Growth::powerMinusOne(double x) const
{
    const double p = x * m_log;
    const double e = std::fma(x, m_log, -p);
    const double m = std::expm1(p);
    return std::fma(m + 1, e, m);
}

double Growth::scaleByPower(double c, double x) const
{
    if (c == 0) {
        return 0;
    }
    const double p = x * m_log;
    const double e = std::fma(x, m_log, -p);
    return std::copysign(std::exp((std::log(std::fabs(c)) + p) + e), c);
}

double Growth::fvShare(double j, double nper) const
{
    if (isZero()) {
        return j / nper;
    }
    if (m_rate > 0) {
        return power(j - nper) * (powerMinusOne(-j) / powerMinusOne(-nper));
    }
    return powerMinusOne(j) / powerMinusOne(nper);
}

double Growth::pvShare(double j, double nper) const
{
    if (isZero()) {
        return (nper - j) / nper;
    }
    if (m_rate > 0) {
        return powerMinusOne(j - nper) / powerMinusOne(-nper);
    }
    return power(j) * (powerMinusOne(nper - j) / powerMinusOne(nper));
}

double Growth::principalShare(double j, double nper) const
{
    if (isZero()) {
        return 1 / nper;
    }
    if (m_rate > 0) {
        return m_rate * power(j - nper) / -powerMinusOne(-nper);
    }
    return m_rate * power(j) / powerMinusOne(nper);
}

} // namespace finance::detail
