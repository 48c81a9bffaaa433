// Each finance function against the bare textbook formula built on pow, over the same ordinary
// problems (loans and saving plans of 1 to 30 years, monthly and yearly, at 0.1 % to 20 % a year).

#include "runtime/finance/finance.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

struct Problem {
    double rate;
    double nper;
    double per;
    double pmt;
    double pv;
    double fv;
    // 0 puts each payment at the end of its period, 1 at the start.
    double type;
};

const std::vector<Problem>& problems()
{
    // Built once, on the first call, from a fixed seed, so that a finance function and its
    // textbook counterpart work through the same list.
    static const std::vector<Problem> all = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> rate(0.001, 0.2);
        std::uniform_int_distribution<int> years(1, 30);
        std::uniform_real_distribution<double> amount(1e3, 1e6);
        std::vector<Problem> out;
        for (int i = 0; i < 256; ++i) {
            // The remainders of i mix the cases: even problems are monthly, every fourth also has
            // an end value, and every third pays at the start of the period.
            const bool monthly = i % 2 == 0;
            const double r = rate(random) / (monthly ? 12 : 1);
            const double n = years(random) * (monthly ? 12.0 : 1.0);
            const double pv = -amount(random);
            const double fv = i % 4 == 0 ? amount(random) / 10 : 0;
            const double type = i % 3 == 0 ? 1 : 0;
            // Solving the payment from the other terms keeps a problem consistent, so NPer and
            // Rate have an answer to find: n and r, up to rounding.
            const double pmt = finance::Pmt(r, n, pv, fv, type);
            // The period asked for is the middle one, counted from 1: a term of 15 gives 8, and a
            // term of 1 still gives 1.
            out.push_back({r, n, std::ceil(n / 2), pmt, pv, fv, type});
        }
        return out;
    }();
    return all;
}

// The textbook formulas, as they are usually written.
namespace textbook {

double FV(double r, double n, double pmt, double pv, double type)
{
    // g is what 1 grows to over the term. A payment at the start earns one period more, hence the
    // factor 1 + r * type. The division by r needs a rate other than zero; the problems go no
    // lower than 0.001 / 12.
    const double g = std::pow(1 + r, n);
    return -(pv * g + pmt * (1 + r * type) * (g - 1) / r);
}

double PV(double r, double n, double pmt, double fv, double type)
{
    const double g = std::pow(1 + r, n);
    return -(fv + pmt * (1 + r * type) * (g - 1) / r) / g;
}

double Pmt(double r, double n, double pv, double fv, double type)
{
    const double g = std::pow(1 + r, n);
    return -(pv * g + fv) * r / ((1 + r * type) * (g - 1));
}

double IPmt(double r, double per, double n, double pv, double fv, double type)
{
    const double pmt = Pmt(r, n, pv, fv, type);
    if (type != 0) {
        // Paid at the start, the first payment holds no interest. A later one pays for the period
        // before it, on the balance left after that period's own payment: with pv -1000, pmt 100
        // and r 0.01, period 2 gives (1000 - 100) * 0.01 = 9.
        return per == 1 ? 0 : (FV(r, per - 2, pmt, pv, 1) - pmt) * r;
    }
    return FV(r, per - 1, pmt, pv, 0) * r;
}

double PPmt(double r, double per, double n, double pv, double fv, double type)
{
    return Pmt(r, n, pv, fv, type) - IPmt(r, per, n, pv, fv, type);
}

double NPer(double r, double pmt, double pv, double fv, double type)
{
    // With c as the payments' worth in perpetuity, the balance equation becomes g = (c - fv) / (c
    // + pv), and logarithms give n. For r 0.01, pmt 20, pv -1000 and fv 0, c is 2000, g is 2 and n
    // about 69.7.
    const double c = pmt * (1 + r * type) / r;
    return std::log((c - fv) / (c + pv)) / std::log(1 + r);
}

// Newton's method on the end value from 0.1, to a relative step of 1e-12, at most 50 steps.
double Rate(double n, double pmt, double pv, double fv, double type)
{
    double r = 0.1;
    for (int i = 0; i < 50; ++i) {
        const double g = std::pow(1 + r, n);
        const double dg = n * std::pow(1 + r, n - 1);
        const double a = (g - 1) / r;
        // The quotient rule applied to a; df below needs it because both a and 1 + r * type change
        // with r.
        const double da = (dg * r - (g - 1)) / (r * r);
        const double f = pv * g + pmt * (1 + r * type) * a + fv;
        const double df = pv * dg + pmt * type * a + pmt * (1 + r * type) * da;
        const double step = f / df;
        r -= step;
        if (std::fabs(step) <= 1e-12 * std::fabs(r)) {
            break;
        }
    }
    return r;
}

double NPV(double r, const std::vector<double>& values)
{
    double sum = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The first value is already one period away, so 110 alone at 0.1 is worth 100.
        sum += values[k] / std::pow(1 + r, static_cast<double>(k + 1));
    }
    return sum;
}

} // namespace textbook

template <typename F> void run(benchmark::State& state, F f)
{
    // Fetched ahead of the timed loop, so that building the list on first use is not measured.
    const std::vector<Problem>& all = problems();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(all[i]));
        i = (i + 1) % all.size();
    }
}

// The same call text is pasted after finance:: and textbook::, so both need a function of that
// name taking these arguments in this order. The text must call the problem p, the lambda's
// parameter.
#define FINANCE_BENCHMARK(name, call)                                                                        \
    void BM_##name(benchmark::State& state)                                                                  \
    {                                                                                                        \
        run(state, [](const Problem& p) { return finance::call; });                                          \
    }                                                                                                        \
    void BM_##name##_textbook(benchmark::State& state)                                                       \
    {                                                                                                        \
        run(state, [](const Problem& p) { return textbook::call; });                                         \
    }                                                                                                        \
    BENCHMARK(BM_##name);                                                                                    \
    BENCHMARK(BM_##name##_textbook)

FINANCE_BENCHMARK(FV, FV(p.rate, p.nper, p.pmt, p.pv, p.type));
FINANCE_BENCHMARK(PV, PV(p.rate, p.nper, p.pmt, p.fv, p.type));
FINANCE_BENCHMARK(Pmt, Pmt(p.rate, p.nper, p.pv, p.fv, p.type));
FINANCE_BENCHMARK(IPmt, IPmt(p.rate, p.per, p.nper, p.pv, p.fv, p.type));
FINANCE_BENCHMARK(PPmt, PPmt(p.rate, p.per, p.nper, p.pv, p.fv, p.type));
FINANCE_BENCHMARK(NPer, NPer(p.rate, p.pmt, p.pv, p.fv, p.type));
FINANCE_BENCHMARK(Rate, Rate(p.nper, p.pmt, p.pv, p.fv, p.type));

// NPV over 32 values, the cash flows of the problems in turn.
void npvBenchmark(benchmark::State& state, bool ours)
{
    const std::vector<Problem>& all = problems();
    std::vector<double> values(32);
    // The values are filled once, before timing; the loop then changes the rate alone.
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = k == 0 ? all[k].pv : -all[k].pmt;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const double r = all[i].rate;
        benchmark::DoNotOptimize(ours ? finance::NPV(r, values) : textbook::NPV(r, values));
        i = (i + 1) % all.size();
    }
}

void BM_NPV32(benchmark::State& state)
{
    npvBenchmark(state, true);
}

void BM_NPV32_textbook(benchmark::State& state)
{
    npvBenchmark(state, false);
}

BENCHMARK(BM_NPV32);
BENCHMARK(BM_NPV32_textbook);

} // namespace
