// Day counts and the interest between two dates on each basis, with the spans that have no interest.

#include "runtime/finance/day_count.h"
#include "runtime/finance/tests/date_text.h"
#include "runtime/testing/failure_of.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using finance::Cents;
using finance::DayBasis;
using finance::tests::date;
using runtime::FailureKind;
using runtime::testing::failureOf;

struct Span {
    const char* from;
    const char* to;
    int actual;
    int thirtyE;
    Cents actual360;
    Cents actual365;
    Cents thirty360;
};

// 10,000.00 at 5 %: month ends, February in and out of a leap year, a year from 29 February, a year end,
// more than a year, a 31st at the end, and a day to itself.
TEST(DayCount, CountsAndInterestOfTenThousandAtFivePercentOnEachBasis)
{
    const Span spans[] = {
        {"31/01/2024", "01/03/2024", 30, 31, 4167, 4110, 4306},
        {"31/01/2023", "01/03/2023", 29, 31, 4028, 3973, 4306},
        {"28/02/2024", "01/03/2024", 2, 3, 278, 274, 417},
        {"28/02/2023", "01/03/2023", 1, 3, 139, 137, 417},
        {"29/02/2024", "28/02/2025", 365, 359, 50694, 50000, 49861},
        {"15/12/2023", "15/03/2024", 91, 90, 12639, 12466, 12500},
        {"01/01/2024", "01/01/2025", 366, 360, 50833, 50137, 50000},
        {"31/07/2021", "04/09/2022", 400, 394, 55556, 54795, 54722},
        {"29/06/2023", "31/08/2023", 63, 61, 8750, 8630, 8472},
        {"10/05/2024", "10/05/2024", 0, 0, 0, 0, 0},
    };
    for (const Span& span : spans) {
        SCOPED_TRACE(std::string(span.from) + " to " + span.to);
        const finance::Date from = date(span.from);
        const finance::Date to = date(span.to);
        EXPECT_EQ(finance::actualDays(from, to), span.actual);
        EXPECT_EQ(finance::thirtyEDays(from, to), span.thirtyE);
        const auto on = [&](DayBasis basis) { return finance::interestBetween(10000, 5, from, to, basis); };
        EXPECT_EQ(on(DayBasis::Actual360).days, span.actual);
        EXPECT_EQ(on(DayBasis::Actual360).interest, span.actual360);
        EXPECT_EQ(on(DayBasis::Actual365).days, span.actual);
        EXPECT_EQ(on(DayBasis::Actual365).interest, span.actual365);
        EXPECT_EQ(on(DayBasis::Thirty360).days, span.thirtyE);
        EXPECT_EQ(on(DayBasis::Thirty360).interest, span.thirty360);
        EXPECT_EQ(on(DayBasis::Thirty360).amount, 1000000 + span.thirty360);
    }
}

TEST(DayCount, DecimalHalvesRoundAwayFromZeroAndTheCapitalIsTakenToTheCent)
{
    // 8,978,025.00 at 8.28 % for 180 days of 360 is 371,690.235, which binary figures give a hair below.
    EXPECT_EQ(
        finance::interestBetween(8978025, 8.28, date("01/01/2024"), date("29/06/2024"), DayBasis::Actual360)
            .interest,
        37169024);
    // 0.004 is no cent of capital: at 100 % over two years it earns nothing, not the 0.8 of a cent it
    // would give unrounded.
    EXPECT_EQ(
        finance::interestBetween(0.004, 100, date("01/01/2024"), date("01/01/2026"), DayBasis::Thirty360)
            .interest,
        0);
}

TEST(DayCount, SpansAndFiguresWithoutAnInterestFail)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto interest = [](double capital, double rate, const char* from, const char* to) {
        return [=] { finance::interestBetween(capital, rate, date(from), date(to), DayBasis::Actual360); };
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        FailureKind kind;
    };
    const Case cases[] = {
        {"an end before the start", interest(10000, 5, "31/03/2024", "29/02/2024"),
         FailureKind::InvalidOperation},
        {"a date that does not exist", interest(10000, 5, "01/03/2025", "31/04/2025"),
         FailureKind::InvalidOperation},
        {"29/02 of a common year", interest(10000, 5, "29/02/2023", "01/03/2023"),
         FailureKind::InvalidOperation},
        {"a date before 1900", interest(10000, 5, "31/12/1899", "01/01/1900"), FailureKind::InvalidOperation},
        {"a date after 2199", interest(10000, 5, "31/12/2199", "01/01/2200"), FailureKind::InvalidOperation},
        {"a negative capital", interest(-0.01, 5, "01/01/2024", "02/01/2024"), FailureKind::InvalidOperation},
        {"a negative rate", interest(10000, -1, "01/01/2024", "02/01/2024"), FailureKind::InvalidOperation},
        {"a rate above 100 %", interest(10000, 100.01, "01/01/2024", "02/01/2024"),
         FailureKind::InvalidOperation},
        {"a capital not a number", interest(nan, 5, "01/01/2024", "02/01/2024"),
         FailureKind::InvalidOperation},
        {"a capital above the largest", interest(1e11 + 1, 5, "01/01/2024", "01/01/2024"),
         FailureKind::Overflow},
        {"an interest above the largest", interest(1e11, 100, "01/01/1900", "31/12/2199"),
         FailureKind::Overflow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf(c.call), c.kind) << c.what;
    }
    // The widest span at the highest rate on the largest capital that still has an interest.
    EXPECT_EQ(finance::interestBetween(1e8, 100, date("01/01/1900"), date("31/12/2199"), DayBasis::Actual365)
                  .interest,
              3001972602740);
}

} // namespace
