#pragma once

#include "runtime/failure.h"
#include "runtime/finance/calendar.h"
#include "runtime/finance/cents.h"
#include "runtime/limits.h"

#include <chrono>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

// The finance fuzzer's draws, shared by the functions of finance.h and the engines built on them: values
// as callers pass them, and as nobody should. Every draw takes its bytes from the end of the input, as
// FuzzedDataProvider's whole numbers do, so that finance_seeds.py can write them.
namespace finance_fuzzing {

// Arguments of the functions of finance.h: most are rates near zero, small whole counts and amounts, but
// the edges (huge, tiny, negative, non-finite) are where a closed form breaks.
inline double argument(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return input.ConsumeFloatingPointInRange(-1.5, 1.5); // a rate
    case 1:
        return input.ConsumeIntegralInRange(-40000, 40000); // a count or a period
    case 2:
        return input.ConsumeFloatingPointInRange(-1e7, 1e7); // an amount
    case 3:
        return input.ConsumeIntegralInRange(-2, 2); // a type, or a rate of exactly -1, 0, 1
    default:
        return input.ConsumeFloatingPoint<double>(); // anything, infinities and NaN included
    }
}

// A value typed into one box of a loan or a deposit: mostly one of the range the box is for, any
// fraction or a whole number, and sometimes any argument at all.
inline double typed(FuzzedDataProvider& input, double lowest, double highest)
{
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return input.ConsumeFloatingPointInRange(lowest, highest);
    case 1:
        return static_cast<double>(input.ConsumeIntegralInRange(static_cast<std::int64_t>(lowest),
                                                                static_cast<std::int64_t>(highest)));
    default:
        return argument(input);
    }
}

// A date: mostly one of the years around the supported span, with months and days just beyond theirs,
// and sometimes any date the calendar type holds, 0/0 and 255/255 included.
inline finance::Date date(FuzzedDataProvider& input)
{
    using namespace std::chrono;
    if (input.ConsumeBool()) {
        const int y = input.ConsumeIntegralInRange(int{year::min()}, int{year::max()});
        const unsigned m = input.ConsumeIntegralInRange(0, 255);
        const unsigned d = input.ConsumeIntegralInRange(0, 255);
        return {year{y}, month{m}, day{d}};
    }
    const int y =
        input.ConsumeIntegralInRange(int{runtime::firstDate.year()} - 5, int{runtime::lastDate.year()} + 6);
    const unsigned m = input.ConsumeIntegralInRange(0, 13);
    const unsigned d = input.ConsumeIntegralInRange(0, 32);
    return {year{y}, month{m}, day{d}};
}

// A single figure in cents: of 0 to the largest amount held.
inline bool withinRange(finance::Cents cents)
{
    return cents >= 0 && cents <= finance::maxCents;
}

// Months since year 0, so that two dates' difference is the months between them.
inline int monthNumber(finance::Date date)
{
    return int{date.year()} * 12 + static_cast<int>(unsigned{date.month()});
}

// A call whose result meets its promises, or that raises runtime::Failure; any other exception escapes.
template <typename Call> void checked(Call call)
{
    try {
        call();
    } catch (const runtime::Failure&) {
    }
}

// The engines, each from the rest of the input.
void fuzzSchedule(FuzzedDataProvider& input);
void fuzzScheduleDates(FuzzedDataProvider& input);
void fuzzLoanCost(FuzzedDataProvider& input);
void fuzzCents(FuzzedDataProvider& input);
void fuzzCalendar(FuzzedDataProvider& input);
void fuzzDayCount(FuzzedDataProvider& input);
void fuzzDeposit(FuzzedDataProvider& input);

} // namespace finance_fuzzing
