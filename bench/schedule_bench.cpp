// The longest schedule a window can ask for: 32,767 rows of a loan that amortises over all of them.

#include "runtime/finance/schedule.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Schedule32767(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(finance::amortisationSchedule({1000000, 0.00001, 32767}));
    }
}

BENCHMARK(BM_Schedule32767)->Unit(benchmark::kMillisecond);

} // namespace
