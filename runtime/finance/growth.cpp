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

double Growth::times(double c, double k, double x) const
{
    if (c == 0 || k == 0) {
        return 0;
    }
    const double ck = c * k;
    const double p = power(x);
    if (std::isnormal(ck) && p >= 0x1p-900 && p <= 0x1p900) {
        return ck * p;
    }
    const double q = x * m_log;
    const double e = std::fma(x, m_log, -q);
    const double magnitude = std::log(std::fabs(c)) + std::log(std::fabs(k)) + q + e;
    return std::copysign(std::exp(magnitude), ck);
}

double Growth::fvPart(double c, double j, double nper) const
{
    if (c == 0) {
        return 0;
    }
    if (isZero()) {
        return c * (j / nper);
    }
    if (m_rate > 0) {
        return times(c, powerMinusOne(-j) / powerMinusOne(-nper), j - nper);
    }
    return c * (powerMinusOne(j) / powerMinusOne(nper));
}

double Growth::pvPart(double c, double j, double nper) const
{
    if (c == 0) {
        return 0;
    }
    if (isZero()) {
        return c * ((nper - j) / nper);
    }
    if (m_rate > 0) {
        return c * (powerMinusOne(j - nper) / powerMinusOne(-nper));
    }
    return times(c, powerMinusOne(nper - j) / powerMinusOne(nper), j);
}

double Growth::principalPart(double c, double j, double nper) const
{
    if (c == 0) {
        return 0;
    }
    if (isZero()) {
        return c / nper;
    }
    if (m_rate > 0) {
        return times(c, m_rate / -powerMinusOne(-nper), j - nper);
    }
    return times(c, m_rate / powerMinusOne(nper), j);
}

} // namespace finance::detail
