#pragma once

// Shared pieces of the finance functions: argument checks, and powers of (1 + rate) formed only
// through L = x * log|1 + rate|, so that tiny rates keep their digits and no power overflows before
// the result itself does.

#include "runtime/failure.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace finance::detail {

// Throws runtime::Failure of the given kind with a message naming the function.
[[noreturn]] void fail(const char* function, runtime::FailureKind kind, const std::string& why);

// Throws runtime::Failure of the given kind, naming the function, unless the condition holds.
inline void require(const char* function, bool holds, runtime::FailureKind kind, const char* why)
{
    if (!holds) [[unlikely]] {
        fail(function, kind, why);
    }
}

// Throws InvalidOperation unless every argument is finite.
inline void requireFinite(const char* function, std::initializer_list<double> arguments)
{
    // x * 0 is 0 for every finite x and NaN otherwise: one test for all.
    double probe = 0;
    for (double argument : arguments) {
        probe += argument * 0;
    }
    if (probe != 0) [[unlikely]] {
        fail(function, runtime::FailureKind::InvalidOperation, "argument not finite");
    }
}

// Throws InvalidOperation for a rate at or below -1, where (1 + rate)^x is 0 or changes sign with x.
inline void requireRateAboveMinusOne(const char* function, double rate)
{
    if (!(rate > -1)) [[unlikely]] {
        fail(function, runtime::FailureKind::InvalidOperation, "rate at or below -1");
    }
}

// True for an odd whole x.
inline bool isOdd(double whole)
{
    return std::fmod(whole, 2) != 0;
}

// Throws Overflow when the result is not finite, and returns it otherwise.
inline double finiteResult(const char* function, double result)
{
    if (!std::isfinite(result)) [[unlikely]] {
        fail(function, runtime::FailureKind::Overflow, "result out of range");
    }
    return result;
}

// 1 for payments at the start of each period (any type but 0), 0 for the end.
inline double startFlag(double type)
{
    return type != 0 ? 1.0 : 0.0;
}

// (1 + rate)^x and (1 + rate)^x - 1.
struct Powers {
    double power;
    double minusOne;
};

// Powers of (1 + rate) for one rate other than -1. Below -1 the base is negative and every
// exponent x must be whole: the power is then (-1)^x |1 + rate|^x.
class Growth {
public:
    explicit Growth(double rate) : m_rate(rate), m_log(rate > -1 ? std::log1p(rate) : logOfNegativeBase(rate))
    {
    }

    bool isZero() const { return m_rate == 0; }
    // x * log|1 + rate|: above 0 where the power's size exceeds 1.
    double exponent(double x) const { return x * m_log; }

    // Both powers from one exponential, each to about an ulp: near 1 the power is 1 plus expm1,
    // elsewhere the power less 1 is the power less 1, which then loses nothing, and so does a
    // negative power less 1.
    Powers powers(double x) const
    {
        const double q = x * m_log;
        if (m_rate < -1 && isOdd(x)) [[unlikely]] {
            const double g = std::exp(q);
            return {-g, -1 - g};
        }
        if (q >= -0.6931471805599453 && q <= 1.5) {
            const double m = std::expm1(q);
            return {1 + m, m};
        }
        const double g = std::exp(q);
        return {g, g - 1};
    }

    // c * k * power with power = (1 + rate)^x, through logarithms where c * k or the power is out
    // of the range where their product can be formed directly; infinite where it overflows.
    double scaled(double c, double k, double power, double x) const
    {
        if (c == 0 || k == 0) {
            return 0;
        }
        const double ck = c * k;
        const double size = std::fabs(power);
        if (std::isnormal(ck) && size >= 0x1p-900 && size <= 0x1p900) [[likely]] {
            return ck * power;
        }
        return scaledByLogs(c, k, x);
    }

    // The balance after j of nper > 0 periods, 0 <= j <= nper, of the payment schedule that takes pv
    // to fv: pv ((1+r)^nper - (1+r)^j) / ((1+r)^nper - 1) - fv ((1+r)^j - 1) / ((1+r)^nper - 1),
    // formed from pv and fv alone with exponents that keep every power at most 1, so that nothing
    // overflows or cancels for long terms. Rate not 0.
    double balance(double pv, double fv, double j, double nper) const;

    // c r (1+r)^j / ((1+r)^nper - 1), j >= -1: the principal part of payment j + 1 for c = -(pv + fv).
    double principalPart(double c, double j, double nper) const;

private:
    // log|1 + rate| for a rate below -1.
    static double logOfNegativeBase(double rate);

    double scaledByLogs(double c, double k, double x) const;

    double m_rate;
    double m_log;
};

} // namespace finance::detail
