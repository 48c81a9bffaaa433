// NPer and Rate: the number of periods and the rate that solve one annuity problem.

#include "runtime/finance/finance.h"
#include "runtime/finance/growth.h"

#include <algorithm>
#include <array>

namespace finance {

using detail::Growth;
using runtime::FailureKind;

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
    // (1+r)^n = 1 + x with x = -r (pv + fv) / (pmt (1 + r type) + r pv); x, not 1 + x, keeps the
    // digits of short terms and small rates.
    const double payment = detail::startFlag(type) != 0 ? pmt * (1 + rate) : pmt;
    const double denominator = std::fma(rate, pv, payment);
    if (denominator == 0) {
        detail::fail(name, FailureKind::NoResult, "the payment only pays the interest");
    }
    const double x = -rate * (pv + fv) / denominator;
    if (!(x > -1)) {
        detail::fail(name, FailureKind::NoResult, "no number of periods reaches fv");
    }
    return detail::finiteResult(name, std::log1p(x) / std::log1p(rate));
}

namespace {

constexpr double defaultGuess = 0.1;
constexpr int maxEvaluations = 400;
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

int sign(double x)
{
    return (x > 0) - (x < 0);
}

// The residual of a rate, normalised by the annuity factor ((1+r)^n - 1) / r, which is positive:
//   R(r) = pv r (1+r)^n / ((1+r)^n - 1) + fv r / ((1+r)^n - 1) + pmt (1 + r start),
// that is (1 + r start) times pmt less the payment the rate asks for. It stays finite over the whole
// of (-1, inf), so neither end invents a root; its derivative need only be close for Newton.
struct Residual {
    double value;
    double slope;
};

Residual residual(const Problem& p, double rate)
{
    const double n = p.nper;
    if (rate == 0) {
        const double share = 1 / n;
        const double shareSlope = (n + 1) / (2 * n);
        return {(p.pv + p.fv) * share + p.pmt, p.pv * shareSlope + p.fv * (shareSlope - 1) + p.pmt * p.start};
    }
    const Growth growth(rate);
    const double exponent = n * std::log1p(rate);
    double pvShare = 0; // r (1+r)^n / ((1+r)^n - 1)
    double fvShare = 0; // r / ((1+r)^n - 1) = pvShare - r
    double pvShareSlope = 0;
    if (exponent > 0) {
        const double v = growth.power(-n);
        const double lost = -growth.powerMinusOne(-n);
        pvShare = rate / lost;
        fvShare = rate * v / lost;
        pvShareSlope = (lost - rate * n * v / (1 + rate)) / (lost * lost);
    } else {
        const double g = growth.power(n);
        const double gained = growth.powerMinusOne(n);
        pvShare = rate * g / gained;
        fvShare = rate / gained;
        pvShareSlope = g * (gained - rate * n / (1 + rate)) / (gained * gained);
    }
    if (std::fabs(exponent) < seriesLimit) {
        pvShareSlope = (n + 1) / (2 * n) + (n * n - 1) / (6 * n) * rate;
    }
    const double value = p.pv * pvShare + p.fv * fvShare + p.pmt * (1 + rate * p.start);
    const double slope = p.pv * pvShareSlope + p.fv * (pvShareSlope - 1) + p.pmt * p.start;
    return {value, slope};
}

// The sign of d/dr of pv (1+r)^n + pmt (1 + r start) ((1+r)^n - 1) / r + fv, the problem's value at
// its end, whose one minimum separates two roots. Scaled by (1+r)^-n where that power is large.
int endValueSlopeSign(const Problem& p, double rate)
{
    const double n = p.nper;
    const double payment = p.pmt * (1 + rate * p.start);
    if (rate == 0) {
        return sign(p.pv * n + p.pmt * p.start * n + p.pmt * n * (n - 1) / 2);
    }
    const Growth growth(rate);
    const double exponent = n * std::log1p(rate);
    double g = 1; // (1+r)^n, or 1 when scaled
    double annuity = 0;
    double annuitySlope = 0;
    if (exponent > 1) {
        annuity = -growth.powerMinusOne(-n) / rate;
        annuitySlope = (n / (1 + rate) - annuity) / rate;
    } else {
        g = growth.power(n);
        annuity = growth.powerMinusOne(n) / rate;
        annuitySlope = std::fabs(exponent) < seriesLimit ? n * (n - 1) / 2 + n * (n - 1) * (n - 2) / 3 * rate
                                                         : (n * g / (1 + rate) - annuity) / rate;
    }
    return sign(p.pv * n * g / (1 + rate) + p.pmt * p.start * annuity + payment * annuitySlope);
}

// A point strictly between lo and hi, halving (1 + r) on a log scale while the two are far apart.
double midpoint(double lo, double hi)
{
    if (hi - lo > 1 + lo) {
        const double mid = std::expm1(0.5 * (std::log1p(lo) + std::log1p(hi)));
        if (mid > lo && mid < hi) {
            return mid;
        }
    }
    return lo + 0.5 * (hi - lo);
}

// The one root in (lo, hi), where the residual has the sign loSign below the root and the other
// above it. Newton's method from start, kept inside the shrinking bracket, with a bisection
// wherever a step leaves it or does not halve. Ends when a step falls below the last bits.
double solveBracketed(const Problem& p, double lo, double hi, int loSign, double start)
{
    double r = start > lo && start < hi ? start : midpoint(lo, hi);
    double previousStep = hi - lo;
    for (int i = 0; i < maxEvaluations; ++i) {
        const Residual f = residual(p, r);
        const int s = sign(f.value);
        if (s == 0) {
            return r;
        }
        (s == loSign ? lo : hi) = r;
        const double step = f.value / f.slope;
        double next = r - step;
        const bool newton =
            std::isfinite(next) && next > lo && next < hi && std::fabs(step) <= 0.5 * std::fabs(previousStep);
        if (newton && std::fabs(step) <= 0x1p-52 * (std::fabs(r) + 0x1p-72)) {
            return next;
        }
        if (!newton) {
            next = midpoint(lo, hi);
            if (!(next > lo && next < hi)) {
                return r; // lo and hi are neighbours
            }
        }
        previousStep = newton ? step : next - r;
        r = next;
    }
    return r;
}

// Bounds on the roots of a z^n + b (z^(n-1) + ... + z) + c with z = 1 + r (Fujiwara's bound and
// that of the reversed polynomial), as log(1 + r). Each coefficient group may be 0.
struct LogBounds {
    double lo;
    double hi;
};

double logUpperBound(double lead, double middle, double last, double n)
{
    const double ln2 = std::log(2.0);
    if (lead != 0) {
        double m = -HUGE_VAL;
        if (middle != 0 && n > 1) {
            const double ratio = std::log(std::fabs(middle / lead));
            m = ratio >= 0 ? ratio : ratio / (n - 1);
        }
        if (last != 0) {
            m = std::max(m, (std::log(std::fabs(last / lead)) - ln2) / n);
        }
        return ln2 + m;
    }
    // a = 0: b z (z^(n-2) + ... + 1) + c, of degree n - 1 after the factor z is set apart.
    return ln2 +
           (last != 0 && n > 1 ? std::max(0.0, (std::log(std::fabs(last / middle)) - ln2) / (n - 1)) : 0);
}

// Smallest and largest log(1 + r) with 1 + r a double: roots beyond are out of reach anyway.
constexpr double logFloor = -36.7;
constexpr double logCeiling = 709;

LogBounds rootBounds(double lead, double middle, double last, double n)
{
    const double hi = std::clamp(logUpperBound(lead, middle, last, n), logFloor, logCeiling);
    const double lo = std::clamp(-logUpperBound(last, middle, lead, n), logFloor, logCeiling);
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
    if (changes == 0) {
        detail::fail(name, FailureKind::NoResult, "the cash flows never change sign");
    }
    if (residual(p, 0).value == 0) {
        return 0;
    }
    const LogBounds bounds = rootBounds(lead, middle, last, p.nper);
    const double lo = std::expm1(bounds.lo);
    const double hi = std::expm1(bounds.hi);
    const bool whole = p.nper == std::floor(p.nper);
    const int loSign = signs[count - 1]; // the residual's sign as r approaches -1

    if (changes == 1) {
        // For a fractional nper the bounds are only estimates: the root counts once they hold.
        if (!whole && (sign(residual(p, lo).value) != loSign || sign(residual(p, hi).value) != -loSign)) {
            detail::fail(name, FailureKind::NoResult, "no rate within the bounds");
        }
        return solveBracketed(p, lo, hi, loSign, wanted);
    }

    // Two changes: the value at the end falls to one minimum and rises again. Look for a rate
    // where the residual has the middle's sign; none means no root at all.
    double a = lo;
    double b = hi;
    double split = midpoint(a, b);
    for (int i = 0; i < maxEvaluations; ++i) {
        if (sign(residual(p, split).value) == -loSign) {
            break;
        }
        (endValueSlopeSign(p, split) * loSign < 0 ? a : b) = split;
        const double next = midpoint(a, b);
        if (!(next > a && next < b)) {
            detail::fail(name, FailureKind::NoResult, "the cash flows never reach their value");
        }
        split = next;
    }
    if (sign(residual(p, split).value) != -loSign) {
        detail::fail(name, FailureKind::NoResult, "the cash flows never reach their value");
    }
    const double below = solveBracketed(p, lo, split, loSign, wanted);
    const double above = solveBracketed(p, split, hi, -loSign, wanted);
    return nearest(wanted, below, above);
}

} // namespace finance
