#include "tarvelon/annuities.h"

#include "runtime/failure.h"
#include "runtime/finance/finance.h"
#include "runtime/numbers/numbers.h"

namespace tarvelon {
namespace {

using runtime::roundToSingle;

// Divided in 64 bits and kept so: the monthly rate is never rounded back to 32 bits.
double monthly(const Variables& v)
{
    return double{v.r} / 12;
}

// A loan without payments has no last payment to take a part of.
void requireLastPayment(const Variables& v)
{
    if (v.n < 1) {
        throw runtime::Failure(runtime::FailureKind::NoResult, "a loan of no payments");
    }
}

} // namespace

float futureValue(const Variables& v)
{
    return roundToSingle(finance::FV(monthly(v), v.n, -v.pmt, -v.pv, v.type));
}

float totalInterest(const Variables& v)
{
    // Over no payments the interest paid is truly 0.
    float sum = 0;
    // The counter is wider than n, so that it can step past 32767.
    for (int j = 1; j <= v.n; ++j) {
        const float result = roundToSingle(finance::IPmt(monthly(v), j, v.n, -v.pv, v.fv, v.type));
        sum = roundToSingle(double{sum} + result);
    }
    return sum;
}

float periods(const Variables& v)
{
    return roundToSingle(finance::NPer(monthly(v), -v.pmt, v.pv, v.fv, v.type));
}

float payment(const Variables& v)
{
    return roundToSingle(finance::Pmt(monthly(v), v.n, -v.pv, v.fv, v.type));
}

float lastPrincipal(const Variables& v)
{
    requireLastPayment(v);
    // Every period is computed, so that a period without a result fails the whole calculation.
    float result = 0;
    for (int j = 1; j <= v.n; ++j) {
        result = roundToSingle(finance::PPmt(monthly(v), j, v.n, -v.pv, v.fv, v.type));
    }
    return result;
}

float yearlyRate(const Variables& v)
{
    return roundToSingle(finance::Rate(v.n, -v.pmt, v.pv, v.fv, v.type) * 12 * 100);
}

float presentValue(const Variables& v)
{
    return roundToSingle(finance::PV(monthly(v), v.n, -v.pmt, v.fv, v.type));
}

} // namespace tarvelon
