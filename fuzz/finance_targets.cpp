// The functions of finance.h under the finance fuzzer, and the pick of what one input drives.

#include "fuzz/finance_fuzzer.h"
#include "fuzz/require.h"
#include "fuzz/seed_writer.h"
#include "runtime/finance/finance.h"

#include <cmath>
#include <optional>
#include <vector>

namespace finance_fuzzing {

namespace {

// Every function gives a finite value or raises runtime::Failure; anything else escapes as a crash.
template <typename Call> void check(Call call)
{
    // Runs inside checked, so a Failure from the call ends the check quietly, while a returned
    // infinity or NaN does not.
    checked([&] { require(std::isfinite(call()), "a financial function returned inf or NaN"); });
}

// Draws six arguments whichever function is picked, so that all share one layout; FV, for one,
// leaves f unused.
template <typename Source> void fuzzFunction(Target function, Source& input)
{
    // Separate statements fix the order of the draws; as arguments of one call they would be
    // evaluated in an unspecified order.
    const double a = argument(input);
    const double b = argument(input);
    const double c = argument(input);
    const double d = argument(input);
    const double e = argument(input);
    const double f = argument(input);
    switch (function) {
    case Target::FV:
        check([&] { return finance::FV(a, b, c, d, e); });
        break;
    case Target::PV:
        check([&] { return finance::PV(a, b, c, d, e); });
        break;
    case Target::Pmt:
        check([&] { return finance::Pmt(a, b, c, d, e); });
        break;
    case Target::IPmt:
        check([&] { return finance::IPmt(a, b, c, d, e, f); });
        break;
    case Target::PPmt:
        check([&] { return finance::PPmt(a, b, c, d, e, f); });
        break;
    case Target::NPer:
        check([&] { return finance::NPer(a, b, c, d, e); });
        break;
    case Target::Rate:
        check([&] {
            // The flag is a seventh draw, made for Rate alone. A seed ending in 0.1, 1 passes 0.1
            // as the guess; one ending in 0, 0 passes none.
            const std::optional<double> guess = input.ConsumeBool() ? std::optional(f) : std::nullopt;
            return finance::Rate(a, b, c, d, e, guess);
        });
        break;
    // Only NPV arrives here, as fuzzFinance sends every target with an engine elsewhere.
    default: {
        std::vector<double> values;
        // The values take what input is left, up to 200, and may be none. After 0.1 and five
        // unused zeros, a seed's -1000, 500, 700 become three values at rate 0.1.
        while (input.remaining_bytes() > 0 && values.size() < 200) {
            values.push_back(argument(input));
        }
        check([&] { return finance::NPV(a, values); });
        break;
    }
    }
}

} // namespace

template <typename Source> void fuzzFinance(Source& input)
{
    // The upper bound is the last enumerator: a target added after FloatingRate is not drawn until
    // this changes, and reordering the enum redirects saved inputs.
    const auto target =
        static_cast<Target>(input.ConsumeIntegralInRange(0, static_cast<int>(Target::FloatingRate)));
    switch (target) {
    case Target::Schedule:
        fuzzSchedule(input);
        break;
    case Target::ScheduleDates:
        fuzzScheduleDates(input);
        break;
    case Target::LoanCost:
        fuzzLoanCost(input);
        break;
    case Target::Cents:
        fuzzCents(input);
        break;
    case Target::Calendar:
        fuzzCalendar(input);
        break;
    case Target::DayCount:
        fuzzDayCount(input);
        break;
    case Target::Deposit:
        fuzzDeposit(input);
        break;
    case Target::LargestLoan:
        fuzzLargestLoan(input);
        break;
    case Target::LoanTransfer:
        fuzzLoanTransfer(input);
        break;
    case Target::DefaultInterest:
        fuzzDefaultInterest(input);
        break;
    case Target::FloatingRate:
        fuzzFloatingRate(input);
        break;
    default:
        fuzzFunction(target, input);
        break;
    }
}

// The fuzzer reads its inputs, and the seed writer writes its seeds, through the same code.
template void fuzzFinance(FuzzedDataProvider&);
// Both instances are needed to link: finance_fuzzer.cpp calls the first, finance_seeds.cpp the
// second.
template void fuzzFinance(SeedWriter&);

} // namespace finance_fuzzing
