// The longest schedules a window can ask for: 32,767 rows of a loan that amortises over all of them, and
// the longest monthly loan that has dates, with a rate change and its calendar years.

#include "runtime/finance/schedule_dates.h"
#include "runtime/limits.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LongestSchedule(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(finance::amortisationSchedule({1000000, 0.00001, runtime::longestTerm}));
    }
}

// From 1/1/1900 the last monthly due date before 2200 is that of period 3,599, on 1/12/2199.
void BM_DatedSchedule3599WithRateChangeAndYears(benchmark::State& state)
{
    constexpr int periods = runtime::monthsOfDates - 1;
    const finance::RepaymentPlan plan{.rateChanges = {{1800, 0.0055 / 12}}};
    for (auto _ : state) {
        const finance::Schedule schedule =
            finance::amortisationSchedule({180000, 0.0425 / 12, periods}, {}, plan);
        const std::vector<finance::Date> dates = finance::dueDates(runtime::firstDate, 12, periods);
        benchmark::DoNotOptimize(finance::calendarYearTotals(schedule, dates));
    }
}

BENCHMARK(BM_LongestSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatedSchedule3599WithRateChangeAndYears)->Unit(benchmark::kMillisecond);

} // namespace
