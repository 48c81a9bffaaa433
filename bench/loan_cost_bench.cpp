// The rate of charge of the longest loan the window takes: 600 months with fees up front and monthly,
// under each plan.

#include "runtime/finance/loan_cost.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoanCost600Months(benchmark::State& state)
{
    const finance::LoanOffer offer{250000, 0.038, 0.0012, 600, 1500, 0.005, 5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(finance::loanCost(offer));
    }
}

// The same loan repaying equal principal after a year of grace, with a yearly fee too.
void BM_LoanCost600MonthsEqualPrincipalAfterAGrace(benchmark::State& state)
{
    finance::LoanOffer offer{250000, 0.038, 0.0012, 600, 1500, 0.005, 5};
    offer.yearlyFee = 60;
    offer.plan = {.repayment = finance::Repayment::EqualPrincipal, .grace = 12};
    for (auto _ : state) {
        benchmark::DoNotOptimize(finance::loanCost(offer));
    }
}

BENCHMARK(BM_LoanCost600Months)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoanCost600MonthsEqualPrincipalAfterAGrace)->Unit(benchmark::kMicrosecond);

} // namespace
