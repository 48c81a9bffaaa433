#pragma once

#include "runtime/failure.h"
#include "runtime/finance/calendar.h"
#include "runtime/finance/cents.h"
#include "runtime/limits.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <type_traits>

// The finance fuzzer's draws, shared by the functions of finance.h and the engines built on them: values
// as callers pass them, and as nobody should. Each draw reads a FuzzedDataProvider, or a SeedWriter
// (seed_writer.h), which writes the seeds of the fuzzer through these same draws.
namespace finance_fuzzing {

// One of the alternatives, as the input's next whole number 0..n-1 picks it.
template <typename... Alternatives> auto oneOf(FuzzedDataProvider& input, Alternatives... alternatives)
{
    const int chosen = input.ConsumeIntegralInRange<int>(0, static_cast<int>(sizeof...(Alternatives)) - 1);
    std::common_type_t<std::invoke_result_t<Alternatives>...> drawn{};
    int index = 0;
    const auto run = [&](auto& alternative) {
        if (index++ == chosen) {
            drawn = alternative();
        }
    };
    (run(alternatives), ...);
    return drawn;
}

// Arguments of the functions of finance.h: most are rates near zero, small whole counts and amounts, but
// the edges (huge, tiny, negative, non-finite) are where a closed form breaks.
template <typename Source> double argument(Source& input)
{
    const auto rate = [&] { return input.ConsumeFloatingPointInRange(-1.5, 1.5); };
    const auto count = [&] { return static_cast<double>(input.ConsumeIntegralInRange(-40000, 40000)); };
    const auto amount = [&] { return input.ConsumeFloatingPointInRange(-1e7, 1e7); };
    // A type, or a rate of exactly -1, 0 or 1.
    const auto small = [&] { return static_cast<double>(input.ConsumeIntegralInRange(-2, 2)); };
    // Anything, infinities and NaN included.
    const auto anything = [&] { return input.template ConsumeFloatingPoint<double>(); };
    return oneOf(input, rate, count, amount, small, anything);
}

// A value typed into one box of a loan or a deposit: mostly one of the range the box is for, any
// fraction or a whole number, and sometimes any argument at all.
template <typename Source> double typed(Source& input, double lowest, double highest)
{
    const auto fraction = [&] { return input.ConsumeFloatingPointInRange(lowest, highest); };
    const auto whole = [&] {
        return static_cast<double>(input.ConsumeIntegralInRange(static_cast<std::int64_t>(lowest),
                                                                static_cast<std::int64_t>(highest)));
    };
    return oneOf(input, fraction, whole, [&] { return argument(input); });
}

// A date: mostly one of the years around the supported span, with months and days just beyond theirs,
// and sometimes any date the calendar type holds, 0/0 and 255/255 included.
template <typename Source> finance::Date date(Source& input)
{
    using namespace std::chrono;
    const auto nearTheSpan = [&] {
        const int y = input.ConsumeIntegralInRange(int{runtime::firstDate.year()} - 5,
                                                   int{runtime::lastDate.year()} + 6);
        const unsigned m = input.ConsumeIntegralInRange(0, 13);
        const unsigned d = input.ConsumeIntegralInRange(0, 32);
        return finance::Date{year{y}, month{m}, day{d}};
    };
    const auto anyDate = [&] {
        const int y = input.ConsumeIntegralInRange(int{year::min()}, int{year::max()});
        const unsigned m = input.ConsumeIntegralInRange(0, 255);
        const unsigned d = input.ConsumeIntegralInRange(0, 255);
        return finance::Date{year{y}, month{m}, day{d}};
    };
    return oneOf(input, nearTheSpan, anyDate);
}

// A single figure in cents: of 0 to the largest amount held.
inline bool withinRange(finance::Cents cents)
{
    return cents >= 0 && cents <= finance::maxCents;
}

// Whether a value lies in a range, and is a whole number of it: an input of the domain a refusal would
// be wrong in.
inline bool between(double value, double lowest, double highest)
{
    return value >= lowest && value <= highest;
}

inline bool wholeBetween(double value, double lowest, double highest)
{
    return between(value, lowest, highest) && std::trunc(value) == value;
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

// What one input drives, picked by its first draw so that a run shares its time among them all: a
// function of finance.h, or an engine.
enum class Target {
    FV,
    PV,
    Pmt,
    IPmt,
    PPmt,
    NPer,
    Rate,
    NPV,
    Schedule,
    ScheduleDates,
    LoanCost,
    Cents,
    Calendar,
    DayCount,
    Deposit,
    LargestLoan,
    LoanTransfer,
    DefaultInterest,
    FloatingRate
};

// The target the input picks, driven by the rest of it.
template <typename Source> void fuzzFinance(Source& input);

// The engines, each from the rest of the input.
template <typename Source> void fuzzSchedule(Source& input);
template <typename Source> void fuzzScheduleDates(Source& input);
template <typename Source> void fuzzLoanCost(Source& input);
template <typename Source> void fuzzCents(Source& input);
template <typename Source> void fuzzCalendar(Source& input);
template <typename Source> void fuzzDayCount(Source& input);
template <typename Source> void fuzzDeposit(Source& input);
template <typename Source> void fuzzLargestLoan(Source& input);
template <typename Source> void fuzzLoanTransfer(Source& input);
template <typename Source> void fuzzDefaultInterest(Source& input);
template <typename Source> void fuzzFloatingRate(Source& input);

} // namespace finance_fuzzing
