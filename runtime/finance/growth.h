#pragma once

// Shared pieces of the finance functions: argument checks, and powers of (1 + rate) formed only
// through L = x * log1p(rate), so that tiny rates keep their digits and no power overflows before
// the result itself does.

#include "runtime/failure.h"

#include <cmath>
#include <initializer_list>

namespace finance::detail {

// Throws runtime::Failure of the given kind with a message naming the function.
[[noreturn]] void fail(const char* function, runtime::FailureKind kind, const char* why);

// Throws InvalidOperation unless every argument is finite.
void requireFinite(const char* function, std::initializer_list<double> arguments);

// Throws InvalidOperation for a rate at or below -1, where (1 + rate)^x has no real value.
void requireRateAboveMinusOne(const char* function, double rate);

// Throws Overflow when the result is not finite, and returns it otherwise.
double finiteResult(const char* function, double result);

// 1 for payments at the start of each period (any type but 0), 0 for the end.
inline double startFlag(double type)
{
    return type != 0 ? 1.0 : 0.0;
}

// Powers of (1 + rate) for one rate above -1.
class Growth {
public:
    explicit Growth(double rate) : m_rate(rate), m_log(std::log1p(rate)) {}

    double rate() const { return m_rate; }
    bool isZero() const { return m_rate == 0; }

    // (1 + rate)^x.
    double power(double x) const;
    // (1 + rate)^x - 1, without cancellation for small rates or exponents.
    double powerMinusOne(double x) const;

    // c * k * (1 + rate)^x, through logarithms where c * k or the power alone would overflow or
    // underflow; infinite where the whole product overflows.
    double times(double c, double k, double x) const;

    // The three parts of a balance over nper > 0 periods at time 0 <= j <= nper, for a coefficient c:
    //   c ((1+r)^j - 1) / ((1+r)^nper - 1)            what fv contributes,
    //   c ((1+r)^nper - (1+r)^j) / ((1+r)^nper - 1)   what pv contributes,
    //   c r (1+r)^j / ((1+r)^nper - 1)                the principal part of payment j + 1 per unit of
    //                                                 -(pv + fv), for j >= -1.
    // Each is formed with exponents that keep every power at most 1, so that none overflows for long
    // terms, and a power that underflows is carried through logarithms instead.
    double fvPart(double c, double j, double nper) const;
    double pvPart(double c, double j, double nper) const;
    double principalPart(double c, double j, double nper) const;

private:
    double m_rate;
    double m_log;
};

} // namespace finance::detail
