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

void requirePeriod(const char* function, double per, double nper)
{
    if (!(per >= 1 && per <= nper)) {
        detail::fail(function, FailureKind::NoResult, "period outside 1..nper");
    }
}

} // namespace

double FV(double rate, double nper, double pmt, double pv, double type)
{
    constexpr const char* name = "FV";
    detail::requireFinite(name, {rate, nper, pmt, pv, type});
    detail::requireRateAboveMinusOne(name, rate);
    if (rate == 0) {
        return detail::finiteResult(name, -(pv + pmt * nper));
    }
    const Growth growth(rate);
    const double payment = timedPayment(pmt, rate, detail::startFlag(type));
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
    detail::requireRateAboveMinusOne(name, rate);
    if (rate == 0) {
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
    detail::requireRateAboveMinusOne(name, rate);
    if (nper == 0) {
        detail::fail(name, FailureKind::DivisionByZero, "nper 0");
    }
    if (rate == 0) {
        return detail::finiteResult(name, -(pv + fv) / nper);
    }
    // pv and fv each times its own bounded factor, rate (1+r)^n / ((1+r)^n - 1) and
    // rate / ((1+r)^n - 1), written with the power that does not exceed 1.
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
    detail::requireFinite(name, {rate, per, nper, pv, fv, type});
    detail::requireRateAboveMinusOne(name, rate);
    requirePeriod(name, per, nper);
    const bool start = detail::startFlag(type) != 0;
    if (rate == 0 || (start && per == 1)) {
        return 0;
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
    detail::requireFinite(name, {rate, per, nper, pv, fv, type});
    detail::requireRateAboveMinusOne(name, rate);
    requirePeriod(name, per, nper);
    const bool start = detail::startFlag(type) != 0;
    if (start && per == 1) {
        return Pmt(rate, nper, pv, fv, type);
    }
    // The principal parts grow by (1+r) a period from the first, -(pv + fv) r / ((1+r)^n - 1);
    // paid at the start, that first one belongs to the second payment.
    const double result = Growth(rate).principalPart(-(pv + fv), start ? per - 2 : per - 1, nper);
    return detail::finiteResult(name, result);
}

} // namespace finance
