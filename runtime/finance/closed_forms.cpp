// FV, PV, Pmt, IPmt and PPmt: the closed forms of one annuity problem.

#include "runtime/finance/finance.h"
#include "runtime/finance/growth.h"

namespace finance {

using detail::Growth;
using runtime::FailureKind;

namespace {

// Every payment of one problem, moved by one period when paid at the start.
double timedPayment(double pmt, double rate, double start)
{
    return pmt * (1 + rate * start);
}

// Throws where (1 + rate)^x, rate at or below -1, has no real value: DivisionByZero at rate -1 for
// x below 0 (0 to a negative power), InvalidOperation below -1 for a fractional x (a negative base).
void requireRealPower(const char* function, double rate, double x)
{
    if (rate == -1 && x < 0) {
        detail::fail(function, FailureKind::DivisionByZero, "0 to a negative power at rate -1");
    }
    if (rate < -1 && x != std::trunc(x)) {
        detail::fail(function, FailureKind::InvalidOperation, "a fractional power below rate -1");
    }
}

// The payment divides by (1 + rate s)((1+rate)^nper - 1), nper not 0, which only a rate at or below
// -1 can make 0: at -1 for payments at the start, and at -2, where (1+rate)^nper is 1, for an even
// nper.
void requirePaymentDivisor(const char* function, double rate, double nper, double start)
{
    if ((rate == -1 && start != 0) || (rate == -2 && !detail::isOdd(nper))) {
        detail::fail(function, FailureKind::DivisionByZero, "the payment's divisor is 0");
    }
}

// The checks of IPmt and PPmt: the part of payment per, 1 <= per <= nper, of the Pmt schedule,
// which grows with (1+rate)^(per-1).
void requireSchedulePart(
    const char* function, double rate, double per, double nper, double pv, double fv, double type)
{
    detail::requireFinite(function, {rate, per, nper, pv, fv, type});
    if (!(per >= 1 && per <= nper)) {
        detail::fail(function, FailureKind::NoResult, "period outside 1..nper");
    }
    if (!(rate > -1)) [[unlikely]] {
        requireRealPower(function, rate, nper);
        requirePaymentDivisor(function, rate, nper, detail::startFlag(type));
        requireRealPower(function, rate, per - 1);
    }
}

} // namespace

double FV(double rate, double nper, double pmt, double pv, double type)
{
    constexpr const char* name = "FV";
    detail::requireFinite(name, {rate, nper, pmt, pv, type});
    if (rate == 0) {
        return detail::finiteResult(name, -(pv + pmt * nper));
    }
    const double payment = timedPayment(pmt, rate, detail::startFlag(type));
    if (!(rate > -1)) [[unlikely]] {
        requireRealPower(name, rate, nper);
        if (rate == -1) {
            // Each period takes all that stands: only a payment at the end of the last one is left.
            return nper == 0 ? -pv : -payment;
        }
    }
    const Growth growth(rate);
    const detail::Powers g = growth.powers(nper);
    const double result = -(growth.scaled(pv, 1, g.power, nper) + payment * (g.minusOne / rate));
    if (std::isfinite(result)) {
        return result;
    }
    // A term overflowed (or was 0 times an overflow): the result is (pv + payment / r) (1+r)^nper, to far
    // more digits than its condition allows (the exponent, not the sum, dominates).
    return -detail::finiteResult(name, growth.scaled(pv + payment / rate, 1, g.power, nper));
}

double PV(double rate, double nper, double pmt, double fv, double type)
{
    constexpr const char* name = "PV";
    detail::requireFinite(name, {rate, nper, pmt, fv, type});
    if (!(rate > -1)) [[unlikely]] {
        requireRealPower(name, rate, nper);
        if (rate == -1 && nper != 0) {
            detail::fail(name, FailureKind::DivisionByZero, "at rate -1 no value now is left at the end");
        }
    }
    if (rate == 0 || nper == 0) {
        return detail::finiteResult(name, -(fv + pmt * nper));
    }
    const Growth growth(rate);
    const double payment = timedPayment(pmt, rate, detail::startFlag(type));
    const detail::Powers v = growth.powers(-nper);
    const double result = -(growth.scaled(fv, 1, v.power, -nper) + payment * (-v.minusOne / rate));
    if (std::isfinite(result)) {
        return result;
    }
    return -detail::finiteResult(name, growth.scaled(fv - payment / rate, 1, v.power, -nper));
}

double Pmt(double rate, double nper, double pv, double fv, double type)
{
    constexpr const char* name = "Pmt";
    detail::requireFinite(name, {rate, nper, pv, fv, type});
    if (nper == 0) {
        detail::fail(name, FailureKind::DivisionByZero, "nper 0");
    }
    if (!(rate > -1)) [[unlikely]] {
        requireRealPower(name, rate, nper);
        requirePaymentDivisor(name, rate, nper, detail::startFlag(type));
        if (rate == -1) {
            // Each period takes all that stands: the last payment alone makes fv.
            return -fv;
        }
    }
    if (rate == 0) {
        return detail::finiteResult(name, -(pv + fv) / nper);
    }
    // pv and fv each times its own bounded factor, rate (1+r)^n / ((1+r)^n - 1) and
    // rate / ((1+r)^n - 1), written with the power that does not exceed 1 in size.
    const Growth growth(rate);
    double pvPart = 0;
    double fvPart = 0;
    if (growth.exponent(nper) > 0) {
        const detail::Powers v = growth.powers(-nper);
        const double pvFactor = rate / -v.minusOne;
        pvPart = pv * pvFactor;
        fvPart = growth.scaled(fv, pvFactor, v.power, -nper);
    } else {
        const detail::Powers g = growth.powers(nper);
        const double fvFactor = rate / g.minusOne;
        pvPart = growth.scaled(pv, fvFactor, g.power, nper);
        fvPart = fv * fvFactor;
    }
    double result = -(pvPart + fvPart);
    if (detail::startFlag(type) != 0) {
        result /= 1 + rate;
    }
    return detail::finiteResult(name, result);
}

double IPmt(double rate, double per, double nper, double pv, double fv, double type)
{
    constexpr const char* name = "IPmt";
    requireSchedulePart(name, rate, per, nper, pv, fv, type);
    const bool start = detail::startFlag(type) != 0;
    if (rate == 0 || (start && per == 1)) {
        return 0;
    }
    if (rate == -1) {
        // The interest takes the whole balance: pv in the first period, then the payment, -fv.
        return per == 1 ? pv : -fv;
    }
    double result = -rate * Growth(rate).balance(pv, fv, per - 1, nper);
    if (start) {
        result /= 1 + rate;
    }
    return detail::finiteResult(name, result);
}

double PPmt(double rate, double per, double nper, double pv, double fv, double type)
{
    constexpr const char* name = "PPmt";
    requireSchedulePart(name, rate, per, nper, pv, fv, type);
    const bool start = detail::startFlag(type) != 0;
    if (start && per == 1) {
        return Pmt(rate, nper, pv, fv, type);
    }
    if (rate == -1) {
        // The payment, -fv, less the interest of IPmt.
        return per == 1 ? detail::finiteResult(name, -(pv + fv)) : 0;
    }
    // The principal parts grow by (1+r) a period from the first, -(pv + fv) r / ((1+r)^n - 1);
    // paid at the start, that first one belongs to the second payment.
    const double result = Growth(rate).principalPart(-(pv + fv), start ? per - 2 : per - 1, nper);
    return detail::finiteResult(name, result);
}

} // namespace finance
