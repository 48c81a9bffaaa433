// Default interest piece by piece: the pieces a change of rate cuts, the three years, the last day counted
// or not, and the spans that have no interest.

#include "runtime/finance/default_interest.h"
#include "runtime/finance/tests/date_text.h"
#include "runtime/testing/failure_of.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using finance::Cents;
using finance::InterestYear;
using finance::RateInForce;
using finance::tests::date;
using finance::tests::text;
using runtime::FailureKind;
using runtime::testing::failureOf;

// Three rates, the last from a leap day.
const std::vector<RateInForce> rates = {
    {date("10/09/2014"), 7.30},
    {date("16/03/2016"), 7.25},
    {date("29/02/2024"), 10.40},
};

// One expected piece. Both dates belong to it, so 01/03 to 15/03 is 15 days, and the interest is
// in cents, rounded piece by piece: 2,500 at 7.30 % for 15 days of 366 is 7.4795, held as 748.
struct Piece {
    const char* first;
    const char* last;
    int days;
    double ratePercent;
    Cents interest;
};

struct Case {
    const char* name;
    double capital;
    const char* first;
    const char* last;
    // When false, the last date is left out of the count: 01/03 to 01/04 then gives the same
    // pieces as 01/03 to 31/03 with it counted.
    bool lastDayCounts;
    // Sets what the days are divided by. Calendar takes each day over the length of its own year,
    // even inside one piece: 1,000.50 at 10.40 % runs 14 days of 366 and 35 of 365, which makes
    // 1396, against 1397 over 365 and 1416 over 360.
    InterestYear year;
    std::vector<Piece> pieces;
    // The sum of the pieces' rounded cents: 48235 and 138808 make 187043.
    Cents interest;
};

// A piece ends the day before a new rate starts, and a new year alone does not cut one. A capital
// of zero is accepted and still yields its piece, with no interest.
TEST(DefaultInterest, PieceByPieceAsTheRateChanged)
{
    using enum InterestYear;
    // clang-format off
    const Case cases[] = {
        {"a change within the span", 2500, "01/03/2016", "31/03/2016", true, Calendar,
         {{"01/03/2016", "15/03/2016", 15, 7.30, 748}, {"16/03/2016", "31/03/2016", 16, 7.25, 792}}, 1540},
        {"the last day not counted", 2500, "01/03/2016", "01/04/2016", false, Calendar,
         {{"01/03/2016", "15/03/2016", 15, 7.30, 748}, {"16/03/2016", "31/03/2016", 16, 7.25, 792}}, 1540},
        {"across the new year, one piece", 1000.50, "18/12/2024", "04/02/2025", true, Calendar,
         {{"18/12/2024", "04/02/2025", 49, 10.40, 1396}}, 1396},
        {"the same on 365 days", 1000.50, "18/12/2024", "04/02/2025", true, Days365,
         {{"18/12/2024", "04/02/2025", 49, 10.40, 1397}}, 1397},
        {"the same on 360 days", 1000.50, "18/12/2024", "04/02/2025", true, Days360,
         {{"18/12/2024", "04/02/2025", 49, 10.40, 1416}}, 1416},
        {"two whole years on the calendar", 10000, "01/07/2023", "30/06/2025", true, Calendar,
         {{"01/07/2023", "28/02/2024", 243, 7.25, 48235}, {"29/02/2024", "30/06/2025", 488, 10.40, 138808}}, 187043},
        {"one day, a rate's first", 10000, "29/02/2024", "29/02/2024", true, Calendar,
         {{"29/02/2024", "29/02/2024", 1, 10.40, 284}}, 284},
        {"a rate's first day is the last", 10000, "28/02/2024", "29/02/2024", true, Days360,
         {{"28/02/2024", "28/02/2024", 1, 7.25, 201}, {"29/02/2024", "29/02/2024", 1, 10.40, 289}}, 490},
        {"the first rate's first day", 0, "10/09/2014", "10/09/2014", true, Days365,
         {{"10/09/2014", "10/09/2014", 1, 7.30, 0}}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const finance::DefaultInterest found =
            finance::defaultInterest(c.capital, date(c.first), date(c.last), c.lastDayCounts, c.year, rates);
        // Must hold before the loop, which indexes both lists with the same k.
        ASSERT_EQ(found.pieces.size(), c.pieces.size());
        int days = 0;
        for (std::size_t k = 0; k < c.pieces.size(); ++k) {
            const finance::InterestPiece& piece = found.pieces[k];
            EXPECT_EQ(text(piece.first), c.pieces[k].first) << k;
            EXPECT_EQ(text(piece.last), c.pieces[k].last) << k;
            EXPECT_EQ(piece.days, c.pieces[k].days) << k;
            // Compared with no tolerance, so the rate has to come through exactly as the table
            // holds it.
            EXPECT_EQ(piece.ratePercent, c.pieces[k].ratePercent) << k;
            EXPECT_EQ(piece.interest, c.pieces[k].interest) << k;
            days += piece.days;
        }
        // The total has to match the pieces found, so no day is lost or counted twice where the
        // rate changes.
        EXPECT_EQ(found.days, days);
        EXPECT_EQ(found.interest, c.interest);
        // The capital is taken to the cent before the interest is added: 1000.50 becomes 100050,
        // and with 1396 the amount is 101446.
        EXPECT_EQ(found.amount, std::llround(c.capital * 100) + c.interest);
    }
}

TEST(DefaultInterest, RefusesSpansWithoutInterest)
{
    // Builds the call without making it: the figures and the rate table are copied into the
    // returned function, so a table written inline in a row is still there when failureOf runs it.
    const auto over = [](double capital, const char* first, const char* last, bool lastDayCounts,
                         std::vector<RateInForce> in) {
        return [=] {
            finance::defaultInterest(capital, date(first), date(last), lastDayCounts, InterestYear::Calendar,
                                     in);
        };
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The later rate comes first. The span tried with it lies in 2017, after both rates began, so
    // the refusal comes from the order and not from a day without a rate.
    const std::vector<RateInForce> unordered = {rates[1], rates[0]};
    // clang-format off
    const std::pair<std::function<void()>, FailureKind> cases[] = {
        {over(1000, "09/09/2014", "31/12/2014", true, rates),           FailureKind::NoResult},
        {over(1000, "01/01/2015", "31/12/2014", true, rates),           FailureKind::InvalidOperation},
        {over(1000, "01/01/2015", "01/01/2015", false, rates),          FailureKind::InvalidOperation},
        {over(1000, "31/04/2015", "01/05/2015", true, rates),           FailureKind::InvalidOperation},
        {over(1000, "01/01/2015", "01/01/2200", true, rates),           FailureKind::InvalidOperation},
        {over(1000, "01/01/2015", "02/01/2015", true, {}),              FailureKind::NoResult},
        {over(1000, "01/01/2017", "02/01/2017", true, unordered),       FailureKind::InvalidOperation},
        {over(1000, "01/01/2015", "02/01/2015", true, {{date("01/01/2015"), 100.5}}), FailureKind::InvalidOperation},
        {over(-1, "01/01/2015", "02/01/2015", true, rates),             FailureKind::InvalidOperation},
        {over(nan, "01/01/2015", "02/01/2015", true, rates),            FailureKind::InvalidOperation},
        {over(1e12, "01/01/2015", "02/01/2015", true, rates),           FailureKind::Overflow},
        {over(1e11, "01/01/1900", "31/12/2199", true, {{date("01/01/1900"), 100}}), FailureKind::Overflow},
    };
    // clang-format on
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(failureOf(cases[k].first), cases[k].second) << "case " << k;
    }
    // The same single day is refused above when the last day does not count, as that leaves no day
    // at all; counted, it is one day and the call succeeds.
    EXPECT_EQ(failureOf(over(1000, "01/01/2015", "01/01/2015", true, rates)), std::nullopt) << "one day";
}

} // namespace
