#include "fuzz/require.h"
#include "runtime/failure.h"
#include "runtime/finance/finance.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <vector>

namespace {

// Arguments as callers pass them, and as nobody should: most inputs to these functions are rates
// near zero, small whole counts and amounts, but the edges (huge, tiny, negative, non-finite) are
// where a closed form breaks.
double argument(FuzzedDataProvider& input)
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

// Every function gives a finite value or raises runtime::Failure; anything else escapes as a crash.
template <typename Call> void check(Call call)
{
    try {
        const double value = call();
        require(std::isfinite(value), "a financial function returned inf or NaN");
    } catch (const runtime::Failure&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int function = input.ConsumeIntegralInRange(0, 7);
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
            const std::optional<double> guess = input.ConsumeBool() ? std::optional(f) : std::nullopt;
            return finance::Rate(a, b, c, d, e, guess);
        });
        break;
    default: {
        std::vector<double> values;
        while (input.remaining_bytes() > 0 && values.size() < 200) {
            values.push_back(argument(input));
        }
        check([&] { return finance::NPV(a, values); });
        break;
    }
    }
    return 0;
}
