// Every way a function can have no result ends in runtime::Failure of the fitting kind.

#include "runtime/failure.h"
#include "runtime/finance/finance.h"
#include "runtime/testing/failure_of.h"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using runtime::FailureKind;
using runtime::testing::failureOf;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// One call and the failure kind it must end in. The call is kept as a function so that it runs
// inside failureOf and not while the table is being built.
struct NoResultCase {
    // Names the case in the message when the kinds differ; nothing is looked up by it.
    const char* call;
    std::function<double()> compute;
    FailureKind kind;
};

TEST(FinanceFailures, EachCaseWithoutAResultThrowsItsKind)
{
    // Both arrays are captured by reference in the NPV cases, so they have to outlive the loop
    // that runs the table.
    const std::array<double, 1> one{1};
    const std::array<double, 2> withNan{1, nan};
    // Some rows need working out. Rate(2, -1, 10, 10) asks for a root of 10x² - x + 9 with x = 1 +
    // rate; the discriminant is 1 - 360, so there is none although the flows change sign twice.
    // Pmt at rate -2 over 4 periods has (-1)^4 - 1 = 0 as its divisor, while an odd term would
    // not. FV at rate 1 over 2000 periods needs 2^2000, and a double ends near 2^1024.
    const NoResultCase cases[] = {
        {"IPmt per 0", [] { return finance::IPmt(0.1, 0, 2, -1000); }, FailureKind::NoResult},
        {"IPmt per 0.999", [] { return finance::IPmt(0.1, 0.999, 2, -1000); }, FailureKind::NoResult},
        {"IPmt per beyond nper", [] { return finance::IPmt(0.1, 3, 2, -1000); }, FailureKind::NoResult},
        {"IPmt nper 0", [] { return finance::IPmt(0.1, 1, 0, -1000); }, FailureKind::NoResult},
        {"PPmt per 0", [] { return finance::PPmt(0.1, 0, 2, -1000, 0, 1); }, FailureKind::NoResult},
        {"PPmt per beyond nper", [] { return finance::PPmt(0, 2.5, 2, -1000); }, FailureKind::NoResult},
        {"Pmt nper 0", [] { return finance::Pmt(0.1, 0, -1000); }, FailureKind::DivisionByZero},
        {"Pmt nper 0 at rate 0", [] { return finance::Pmt(0, 0, -1000); }, FailureKind::DivisionByZero},
        {"NPer no payment at rate 0", [] { return finance::NPer(0, 0, -1000); }, FailureKind::NoResult},
        {"NPer payment only the interest", [] { return finance::NPer(0.1, 100, -1000); },
         FailureKind::NoResult},
        {"NPer payment below the interest", [] { return finance::NPer(0.1, 50, -1000); },
         FailureKind::NoResult},
        {"NPer nothing moves", [] { return finance::NPer(0.1, 0, 0, 5); }, FailureKind::NoResult},
        {"Rate flows of one sign", [] { return finance::Rate(10, 100, 1000); }, FailureKind::NoResult},
        {"Rate nothing at all", [] { return finance::Rate(10, 0, 0); }, FailureKind::NoResult},
        {"Rate nper 0", [] { return finance::Rate(0, 600, -1000); }, FailureKind::NoResult},
        {"Rate two changes, no root", [] { return finance::Rate(2, -1, 10, 10); }, FailureKind::NoResult},
        {"Rate growth of the wrong sign", [] { return finance::Rate(5, 0, 100, 100); },
         FailureKind::NoResult},
        {"NPV at rate -1", [&] { return finance::NPV(-1, one); }, FailureKind::DivisionByZero},
        {"FV overflow", [] { return finance::FV(1, 2000, 0, -1); }, FailureKind::Overflow},
        {"PV overflow", [] { return finance::PV(-0.9, 400, 0, 1); }, FailureKind::Overflow},
        {"Pmt overflow", [] { return finance::Pmt(1e10, 1, -1e300); }, FailureKind::Overflow},
        {"NPer overflow", [] { return finance::NPer(1e-310, -1e-309, 1); }, FailureKind::Overflow},
        {"NPV overflow",
         [] {
             // The growth factor is 1e-7, so the first value discounts to 1e307, which still fits
             // a double, and the second to 1e314, which does not.
             return finance::NPV(-0.9999999, std::array<double, 2>{1e300, 1e300});
         },
         FailureKind::Overflow},
        {"FV rate -1, nper below 0", [] { return finance::FV(-1, -2, 100); }, FailureKind::DivisionByZero},
        {"PV rate -1", [] { return finance::PV(-1, 12, 100); }, FailureKind::DivisionByZero},
        {"PV rate below -1, fractional nper", [] { return finance::PV(-2, 2.5, 100); },
         FailureKind::InvalidOperation},
        {"Pmt rate -1 at the start", [] { return finance::Pmt(-1, 12, -1000, 0, 1); },
         FailureKind::DivisionByZero},
        {"Pmt rate -2, even nper", [] { return finance::Pmt(-2, 4, -1000); }, FailureKind::DivisionByZero},
        {"IPmt per 1 of no payment", [] { return finance::IPmt(-1, 1, 12, -1000, 0, 1); },
         FailureKind::DivisionByZero},
        {"PPmt rate below -1, fractional per", [] { return finance::PPmt(-1.5, 2.5, 4, -1000); },
         FailureKind::InvalidOperation},
        {"NPer rate -1", [] { return finance::NPer(-1, 100, -1000); }, FailureKind::InvalidOperation},
        {"NPer rate below -1", [] { return finance::NPer(-1.5, 100, -1000); }, FailureKind::InvalidOperation},
        {"FV NaN rate", [] { return finance::FV(nan, 2, 100); }, FailureKind::InvalidOperation},
        {"PV infinite nper", [] { return finance::PV(0.1, inf, 100); }, FailureKind::InvalidOperation},
        {"Pmt NaN type", [] { return finance::Pmt(0.1, 2, -1000, 0, nan); }, FailureKind::InvalidOperation},
        {"IPmt infinite pv", [] { return finance::IPmt(0.1, 1, 2, -inf); }, FailureKind::InvalidOperation},
        {"PPmt NaN fv", [] { return finance::PPmt(0.1, 1, 2, -1000, nan); }, FailureKind::InvalidOperation},
        {"NPer infinite pmt", [] { return finance::NPer(0.1, inf, -1000); }, FailureKind::InvalidOperation},
        {"Rate NaN guess", [] { return finance::Rate(2, 600, -1000, 0, 0, nan); },
         FailureKind::InvalidOperation},
        {"NPV NaN value", [&] { return finance::NPV(0.1, withNan); }, FailureKind::InvalidOperation},
    };
    for (const NoResultCase& c : cases) {
        // failureOf yields an empty optional when the call returns normally, so a call that gives
        // a number fails here just as one with the wrong kind does.
        EXPECT_EQ(failureOf(c.compute), c.kind) << c.call;
    }
}

// Over a grid of extreme arguments every call gives a finite value or a Failure: nothing leaks an
// infinity or a NaN, and nothing hangs.
TEST(FinanceFailures, ExtremeArgumentsGiveAFiniteValueOrAFailure)
{
    // The rates crowd the places where formulas break: 1e-300 vanishes when added to 1, 1e-15
    // beside -1 puts the growth factor just above or just below 0, and -2 makes it exactly -1.
    const double rates[] = {0, 1e-300, -1e-15, 0.5, -1 + 1e-15, 1e300, -1, -1 - 1e-15, -2, -1e300};
    // Terms of 0, a fraction, a negative count and one far too large for any loop over periods.
    const double terms[] = {0, 0.5, 2, 32767, -5, 1e300};
    // -1.7e308 lies just inside the range of a double, so adding two of them already overflows.
    const double amounts[] = {0, -1, 1e-300, 1e200, -1.7e308};
    // Only runtime::Failure counts as a proper refusal. Any other exception type passes through
    // the catch and fails the test.
    auto expectFinite = [&](const char* function, const std::function<double()>& compute) {
        try {
            const double value = compute();
            EXPECT_TRUE(std::isfinite(value)) << function << " gave " << value;
        } catch (const runtime::Failure&) {
        }
    };
    // 10 rates, 6 terms, 25 pairs of amounts and 2 payment types make 3000 argument sets, each
    // given to all eight functions.
    for (double r : rates) {
        for (double n : terms) {
            for (double a : amounts) {
                for (double b : amounts) {
                    for (double type : {0.0, 1.0}) {
                        const std::array<double, 3> values{a, b, a};
                        expectFinite("FV", [&] { return finance::FV(r, n, a, b, type); });
                        expectFinite("PV", [&] { return finance::PV(r, n, a, b, type); });
                        expectFinite("Pmt", [&] { return finance::Pmt(r, n, a, b, type); });
                        // The period asked for is the term itself: the last period for a term of
                        // 2, and outside the valid range for 0, 0.5 and -5.
                        expectFinite("IPmt", [&] { return finance::IPmt(r, n, n, a, b, type); });
                        // Period 1.5 is a fraction, so rates below -1 meet a fractional power of a
                        // negative number; with a term of 0 or 0.5 it lies beyond the end.
                        expectFinite("PPmt", [&] { return finance::PPmt(r, 1.5, n, a, b, type); });
                        // NPer and Rate have no use for one of the loop variables as a term or a
                        // rate, so it stands in as the final balance and adds extreme values
                        // there.
                        expectFinite("NPer", [&] { return finance::NPer(r, a, b, n, type); });
                        expectFinite("Rate", [&] { return finance::Rate(n, a, b, r, type); });
                        expectFinite("NPV", [&] { return finance::NPV(r, values); });
                    }
                }
            }
        }
    }
}

} // namespace
