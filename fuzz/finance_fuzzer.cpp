/*
 * Entry point of the finance fuzzer: it turns the input bytes into one call of a financial
 * function or one run of an engine. The first draw chooses the target, and the same provider then
 * supplies that target's arguments. A runtime::Failure counts as a proper refusal and ends the run
 * quietly, while a result that is not finite fails the requirement.
 */
#include "fuzz/finance_fuzzer.h"

#include "fuzz/require.h"
#include "runtime/finance/finance.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

using finance_fuzzing::argument;

namespace {

// Every function gives a finite value or raises runtime::Failure; anything else escapes as a crash.
template <typename Call> void check(Call call)
{
    // The function is called inside the checked lambda, so a Failure it raises skips the
    // finiteness test and is caught there.
    finance_fuzzing::checked(
        [&] { require(std::isfinite(call()), "a financial function returned inf or NaN"); });
}

void fuzzFunction(int function, FuzzedDataProvider& input)
{
    // Separate statements fix the order in which the bytes are drawn, and all six are drawn
    // whatever the function, which keeps the layout of the input alike for them.
    const double a = argument(input);
    const double b = argument(input);
    const double c = argument(input);
    const double d = argument(input);
    const double e = argument(input);
    const double f = argument(input);
    switch (function) {
    case 0:
        check([&] { return finance::FV(a, b, c, d, e); });
        break;
    case 1:
        check([&] { return finance::PV(a, b, c, d, e); });
        break;
    case 2:
        check([&] { return finance::Pmt(a, b, c, d, e); });
        break;
    case 3:
        check([&] { return finance::IPmt(a, b, c, d, e, f); });
        break;
    case 4:
        check([&] { return finance::PPmt(a, b, c, d, e, f); });
        break;
    case 5:
        check([&] { return finance::NPer(a, b, c, d, e); });
        break;
    case 6:
        check([&] {
            // The guess is optional, so both forms of the call are tried; f is ignored when the
            // flag is false.
            const std::optional<double> guess = input.ConsumeBool() ? std::optional(f) : std::nullopt;
            return finance::Rate(a, b, c, d, e, guess);
        });
        break;
    default: {
        std::vector<double> values;
        // Stops when the bytes run out, since later draws would add no variety, and at 200 values
        // to bound a run. The list may be empty.
        while (input.remaining_bytes() > 0 && values.size() < 200) {
            values.push_back(argument(input));
        }
        check([&] { return finance::NPV(a, values); });
        break;
    }
    }
}

} // namespace

// The first byte picks the function or the engine, so that one run shares its time among them all.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace finance_fuzzing;
    FuzzedDataProvider input(data, size);
    // The upper bound must grow with any new case, or that case is never drawn.
    const int target = input.ConsumeIntegralInRange(0, 14);
    switch (target) {
    case 8:
        fuzzSchedule(input);
        break;
    case 9:
        fuzzScheduleDates(input);
        break;
    case 10:
        fuzzLoanCost(input);
        break;
    case 11:
        fuzzCents(input);
        break;
    case 12:
        fuzzCalendar(input);
        break;
    case 13:
        fuzzDayCount(input);
        break;
    case 14:
        fuzzDeposit(input);
        break;
    // Targets 0 to 7 land here, 7 being NPV through the default of fuzzFunction.
    default:
        fuzzFunction(target, input);
        break;
    }
    return 0;
}
