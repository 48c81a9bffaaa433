// NPer and Rate: the number of periods and the rate that solve one annuity problem.

#include "runtime/finance/finance.h"
#include "runtime/finance/growth.h"
#include "runtime/finance/root.h"

#include <algorithm>
#include <array>

namespace finance {

using detail::bracketedRoot;
using detail::Growth;
using detail::midpoint;
using detail::Residual;
using detail::sign;
using runtime::FailureKind;

namespace {

// The sum of a * b over the pairs, each product split exactly into two doubles and the parts summed
// with compensation: one rounding at the end, so a sum that nearly cancels still gets its sign.
double sumOfProducts(std::initializer_list<std::array<double, 2>> pairs)
{
    double sum = 0;
    double compensation = 0;
    auto add = [&](double x) {
        const double t = sum + x;
        compensation += std::fabs(sum) >= std::fabs(x) ? (sum - t) + x : (x - t) + sum;
        sum = t;
    };
    for (const auto& [a, b] : pairs) {
        const double p = a * b;
        add(p);
        add(std::fma(a, b, -p));
    }
    return sum + compensation;
}

} // namespace

double NPer(double rate, double pmt, double pv, double fv, double type)
{
    constexpr const char* name = "NPer";
    detail::requireFinite(name, {rate, pmt, pv, fv, type});
    detail::requireRateAboveMinusOne(name, rate);
    if (rate == 0) {
        if (pmt == 0) {
            detail::fail(name, FailureKind::NoResult, "no payment at rate 0");
        }
        return detail::finiteResult(name, -(pv + fv) / pmt);
    }
    // (1+r)^n = (payment - r fv) / (payment + r pv), with payment = pmt (1 + r type). Where either
    // sum nearly cancels, its sign decides whether n exists at all: it is then formed again to the
    // last bit.
    const double started = detail::startFlag(type) != 0 ? pmt : 0;
    const double payment = pmt + started * rate;
    double denominator = payment + rate * pv;
    double numerator = payment - rate * fv;
    const double noise = 0x1p-50 * (std::fabs(pmt) + std::fabs(started * rate));
    if (std::fabs(denominator) <= noise + 0x1p-50 * std::fabs(rate * pv)) {
        denominator = sumOfProducts({{pmt, 1}, {started, rate}, {pv, rate}});
    }
    if (std::fabs(numerator) <= noise + 0x1p-50 * std::fabs(rate * fv)) {
        numerator = sumOfProducts({{pmt, 1}, {started, rate}, {-fv, rate}});
    }
    if (denominator == 0) {
        detail::fail(name, FailureKind::NoResult, "the payment only pays the interest");
    }
    if (numerator == 0 || (numerator > 0) != (denominator > 0)) {
        detail::fail(name, FailureKind::NoResult, "no number of periods reaches fv");
    }
    // Near 1, log1p of the quotient's distance from 1, -r (pv + fv) / denominator, keeps the digits
    // of short terms and small rates; elsewhere the log of the quotient itself.
    const double excess = -rate * (pv + fv);
    double logGrowth = 0;
    if (std::fabs(excess) <= 0.5 * std::fabs(denominator)) {
        logGrowth = std::log1p(excess / denominator);
    } else {
        const double growth = numerator / denominator;
        logGrowth = std::isnormal(growth) ? std::log(growth)
                                          : std::log(std::fabs(numerator)) - std::log(std::fabs(denominator));
    }
    return detail::finiteResult(name, logGrowth / std::log1p(rate));
}

namespace {

constexpr double defaultGuess = 0.1;
// Below this |nper * log1p(rate)|, derivatives come from their series: the closed forms cancel.
constexpr double seriesLimit = 1e-3;

// The problem of Rate with nper > 0.
struct Problem {
    double nper;
    double pmt;
    double pv;
    double fv;
    double start; // 0 or 1
};

// The residual of a rate, normalised by the annuity factor ((1+r)^n - 1) / r, which is positive:
//   R(r) = pv r (1+r)^n / ((1+r)^n - 1) + fv r / ((1+r)^n - 1) + pmt (1 + r start),
// that is (1 + r start) times pmt less the payment the rate asks for. It stays finite over the whole
// of (-1, inf), so neither end invents a root; above r = 1 it is divided by r as well, so that no
// term overflows for huge rates.
Residual residual(const Problem& p, double rate)
{
    const double n = p.nper;
    if (rate == 0) {
        const double share = 1 / n;
        const double shareSlope = (n + 1) / (2 * n);
        return {(p.pv + p.fv) * share + p.pmt, p.pv * shareSlope + p.fv * (shareSlope - 1) + p.pmt * p.start};
    }
    // The two shares are r (1+r)^n / ((1+r)^n - 1) and r / ((1+r)^n - 1); the one holding the power
    // that is below 1 goes through Growth::scaled, so that it keeps its digits where that power
    // underflows (long terms, rates near -1).
    const Growth growth(rate);
    const double exponent = growth.exponent(n);
    const double scale = rate > 1 ? 1 / rate : 1;
    double pvPart = 0;
    double fvPart = 0;
    double pvShareSlope = 0;
    if (exponent > 0) {
        const detail::Powers v = growth.powers(-n);
        const double lost = -v.minusOne;
        const double share = rate * scale / lost;
        pvPart = p.pv * share;
        fvPart = growth.scaled(p.fv, share, v.power, -n);
        pvShareSlope = (lost - rate * n * v.power / (1 + rate)) / (lost * lost);
    } else {
        const detail::Powers g = growth.powers(n);
        const double share = rate * scale / g.minusOne;
        pvPart = growth.scaled(p.pv, share, g.power, n);
        fvPart = p.fv * share;
        pvShareSlope = g.power * (g.minusOne - rate * n / (1 + rate)) / (g.minusOne * g.minusOne);
    }
    if (std::fabs(exponent) < seriesLimit) {
        pvShareSlope = (n + 1) / (2 * n) + (n * n - 1) / (6 * n) * rate;
    }
    const double value = pvPart + fvPart + p.pmt * (scale + rate * scale * p.start);
    const double slope = p.pv * pvShareSlope + p.fv * (pvShareSlope - 1) + p.pmt * p.start;
    // d(R / r)/dr = (R' - R / r) / r
    return {value, rate > 1 ? (slope - value) * scale : slope};
}

// The sign of d/dr of pv (1+r)^n + pmt (1 + r start) ((1+r)^n - 1) / r + fv, the problem's value at
// its end, whose one minimum separates two roots. Divided by (1+r)^n where that power is large, and
// by r where r is, so that no term overflows.
int endValueSlopeSign(const Problem& p, double rate)
{
    const double n = p.nper;
    if (rate == 0) {
        return sign(p.pv * n + p.pmt * p.start * n + p.pmt * n * (n - 1) / 2);
    }
    const Growth growth(rate);
    const double exponent = growth.exponent(n);
    const double scale = rate > 1 ? 1 / rate : 1;
    double g = 1; // (1+r)^n, or 1 when divided by it
    double annuity = 0;
    double annuitySlope = 0;
    if (exponent > 1) {
        annuity = -growth.powers(-n).minusOne / rate;
        annuitySlope = (n / (1 + rate) - annuity) / rate;
    } else {
        const detail::Powers powers = growth.powers(n);
        g = powers.power;
        annuity = powers.minusOne / rate;
        annuitySlope = std::fabs(exponent) < seriesLimit ? n * (n - 1) / 2 + n * (n - 1) * (n - 2) / 3 * rate
                                                         : (n * g / (1 + rate) - annuity) / rate;
    }
    return sign(p.pv * n * g / (1 + rate) * scale + p.pmt * p.start * annuity * scale +
                p.pmt * (scale + rate * scale * p.start) * annuitySlope);
}

// Bounds on the roots of a z^n + b (z^(n-1) + ... + z) + c with z = 1 + r (Fujiwara's bound and
// that of the reversed polynomial), as log(1 + r). Each coefficient group may be 0.
struct LogBounds {
    double lo;
    double hi;
};

// log |a / b|, which does not underflow where a / b would.
double logRatio(double a, double b)
{
    return std::log(std::fabs(a)) - std::log(std::fabs(b));
}

double logUpperBound(double lead, double middle, double last, double n)
{
    const double ln2 = std::log(2.0);
    if (lead != 0) {
        double m = -HUGE_VAL;
        if (middle != 0 && n > 1) {
            const double ratio = logRatio(middle, lead);
            m = ratio >= 0 ? ratio : ratio / (n - 1);
        }
        if (last != 0) {
            m = std::max(m, (logRatio(last, lead) - ln2) / n);
        }
        return ln2 + m;
    }
    // a = 0: b z (z^(n-2) + ... + 1) + c, of degree n - 1 after the factor z is set apart.
    return ln2 + (last != 0 && n > 1 ? std::max(0.0, (logRatio(last, middle) - ln2) / (n - 1)) : 0);
}

// Smallest and largest log(1 + r) with 1 + r a double: roots beyond are out of reach anyway.
constexpr double logFloor = -36.7;
constexpr double logCeiling = 709;

// The bounds can be attained (nper 1 has its root on them), so they are widened by a factor e, for
// the residual to have its sign there.
LogBounds rootBounds(double lead, double middle, double last, double n)
{
    const double hi = std::clamp(logUpperBound(lead, middle, last, n) + 1, logFloor, logCeiling);
    const double lo = std::clamp(-logUpperBound(last, middle, lead, n) - 1, logFloor, logCeiling);
    return {lo, hi};
}

double nearest(double guess, double a, double b)
{
    return std::fabs(a - guess) <= std::fabs(b - guess) ? a : b;
}

} // namespace

double Rate(double nper, double pmt, double pv, double fv, double type, std::optional<double> guess)
{
    constexpr const char* name = "Rate";
    const double wanted = guess.value_or(defaultGuess);
    detail::requireFinite(name, {nper, pmt, pv, fv, type, wanted});
    if (nper == 0) {
        detail::fail(name, FailureKind::NoResult, "nper 0");
    }
    // A negative nper is the same problem seen from its end.
    const Problem p = nper > 0 ? Problem{nper, pmt, pv, fv, detail::startFlag(type)}
                               : Problem{-nper, -pmt, fv, pv, detail::startFlag(type)};
    if (p.pmt == 0) {
        // pv (1+r)^n + fv = 0 in closed form.
        const double ratio = -p.fv / p.pv;
        if (!(ratio > 0) || !std::isfinite(ratio)) {
            detail::fail(name, FailureKind::NoResult, "no rate");
        }
        return detail::finiteResult(name, std::expm1(std::log(ratio) / p.nper));
    }

    // The cash flows in time order are lead, middle..., last; Descartes' rule of signs on the
    // polynomial in 1 + r: as many positive roots as sign changes, or two fewer.
    const double lead = p.start != 0 ? p.pv + p.pmt : p.pv;
    const double middle = p.nper > 1 ? p.pmt : 0;
    const double last = p.start != 0 ? p.fv : p.pmt + p.fv;
    std::array<int, 3> signs{};
    int count = 0;
    for (double flow : {lead, middle, last}) {
        if (flow != 0) {
            signs[count++] = sign(flow);
        }
    }
    int changes = 0;
    for (int i = 1; i < count; ++i) {
        changes += signs[i] != signs[i - 1];
    }
    const bool whole = p.nper == std::floor(p.nper);
    if (changes == 0 && whole) {
        detail::fail(name, FailureKind::NoResult, "the cash flows never change sign");
    }
    if (sumOfProducts({{p.pv, 1}, {p.fv, 1}, {p.pmt, p.nper}}) == 0) {
        return 0; // pv + n pmt + fv = 0 exactly
    }
    // A whole nper has its roots within the bounds, and the residual the sign of the last flow
    // towards -1 and of the lead towards infinity. Where that does not hold at a bound, the root on
    // that side is out of reach: closer to -1 or larger than a double can tell. A fractional nper
    // has no such rule: the residual is searched over the whole range of rates, for a sign change
    // or a minimum below 0.
    double lo = std::expm1(logFloor);
    double hi = std::expm1(logCeiling);
    if (whole) {
        const LogBounds bounds = rootBounds(lead, middle, last, p.nper);
        lo = std::expm1(bounds.lo);
        hi = std::expm1(bounds.hi);
    }
    const auto residualAt = [&p](double rate) { return residual(p, rate); };
    const int atLo = sign(residual(p, lo).value);
    const int atHi = sign(residual(p, hi).value);
    const int loSign = whole ? signs[count - 1] : atLo;
    const int hiSign = whole ? signs[0] : atHi;
    if (!whole) {
        if (atLo == 0 || atHi == 0) {
            return atLo == 0 ? lo : hi;
        }
        changes = atLo != atHi ? 1 : 2;
    }
    const bool reachLo = atLo == loSign;
    const bool reachHi = atHi == hiSign;

    if (changes == 1) {
        if (!reachLo || !reachHi) {
            detail::fail(name, FailureKind::NoResult, "no rate within reach");
        }
        return bracketedRoot(residualAt, lo, hi, loSign, wanted);
    }

    // Two changes (or a fractional nper with ends of one sign): the value at the end falls to one
    // minimum and rises again. Look for a rate where the residual has the other sign; none means
    // no root at all.
    double a = lo;
    double b = hi;
    double split = midpoint(a, b);
    while (sign(residual(p, split).value) != -loSign) {
        (endValueSlopeSign(p, split) * loSign < 0 ? a : b) = split;
        split = midpoint(a, b);
        // Once the minimum is pinned to the last bits (or to 2^-100 about a rate of 0), its residual
        // has had its say.
        if (!(split > a && split < b) ||
            b - a <= 0x1p-52 * (std::max(std::fabs(a), std::fabs(b)) + 0x1p-48)) {
            detail::fail(name, FailureKind::NoResult, "the cash flows never reach their value");
        }
    }
    if (!reachLo && !reachHi) {
        detail::fail(name, FailureKind::NoResult, "no rate within reach");
    }
    if (!reachHi) {
        return bracketedRoot(residualAt, lo, split, loSign, wanted);
    }
    if (!reachLo) {
        return bracketedRoot(residualAt, split, hi, -loSign, wanted);
    }
    return nearest(wanted, bracketedRoot(residualAt, lo, split, loSign, wanted),
                   bracketedRoot(residualAt, split, hi, -loSign, wanted));
}

} // namespace finance
