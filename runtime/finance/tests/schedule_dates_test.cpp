// A schedule on the calendar: due dates counted from the disbursement at the ends of months, and years
// of rows that add up to the schedule's totals.

#include "runtime/failure.h"
#include "runtime/finance/schedule_dates.h"
#include "runtime/finance/schedule_invariants.h"
#include "runtime/finance/tests/date_text.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using finance::Cents;
using finance::Schedule;
using finance::YearTotals;
using finance::tests::date;
using finance::tests::text;
using runtime::FailureKind;

// 180,000.00 at 4.25 % a year, paid monthly over 30 years.
Schedule mortgage()
{
    // The schedule takes the rate per period and the term in periods, so the yearly rate is
    // divided by 12 here.
    return finance::amortisationSchedule({180000, 0.0425 / 12, 360});
}

TEST(ScheduleDates, RowsFallDueCountedFromTheDisbursement)
{
    // A row's period, counted from 1, and the date it must fall due.
    struct Due {
        int period;
        const char* date;
    };
    struct Case {
        const char* disbursement;
        int instalmentsAYear;
        int periods;
        std::vector<Due> due;
    };
    // Counting from the disbursement keeps its day: 31/01/2024 gives 29/02 and then 31/03, where
    // counting from the previous due date would stay on 29. A day is cut only to fit a shorter
    // month and never moved to a month's end, so 30/04 gives 30/05. Four instalments a year are 3
    // months apart.
    const Case cases[] = {
        {"31/01/2024",
         12,
         360,
         {{1, "29/02/2024"},
          {2, "31/03/2024"},
          {3, "30/04/2024"},
          {4, "31/05/2024"},
          {5, "30/06/2024"},
          {6, "31/07/2024"},
          {13, "28/02/2025"},
          {360, "31/01/2054"}}},
        {"30/04/2025",
         12,
         24,
         {{1, "30/05/2025"}, {2, "30/06/2025"}, {10, "28/02/2026"}, {11, "30/03/2026"}}},
        {"31/01/2025",
         4,
         40,
         {{1, "30/04/2025"}, {2, "31/07/2025"}, {3, "31/10/2025"}, {4, "31/01/2026"}, {40, "31/01/2035"}}},
        {"31/08/2024", 2, 4, {{1, "28/02/2025"}, {2, "31/08/2025"}, {4, "31/08/2026"}}},
        {"29/02/2024", 1, 4, {{1, "28/02/2025"}, {4, "29/02/2028"}}},
        {"31/12/2169", 12, 360, {{360, "31/12/2199"}}},
    };
    for (const Case& c : cases) {
        const std::vector<finance::Date> dates =
            finance::dueDates(date(c.disbursement), c.instalmentsAYear, c.periods);
        // The loop below indexes dates by period, so a wrong size must end the test here.
        ASSERT_EQ(dates.size(), static_cast<std::size_t>(c.periods)) << c.disbursement;
        for (const Due& due : c.due) {
            EXPECT_EQ(text(dates[static_cast<std::size_t>(due.period - 1)]), due.date)
                << "period " << due.period << " from " << c.disbursement;
        }
    }
}

// The longest term from a date is the one whose last due date is the last that the span holds, and one
// period more is refused.
TEST(ScheduleDates, TheMostPeriodsFromADateEndInsideTheSpan)
{
    // The span ends on 31/12/2199. From 01/01/2190, 119 months lead to 01/12/2199 and one more
    // would be 01/01/2200. Quarterly from 31/03/2100, 399 periods are 99 years and 9 months, which
    // lands on the last day itself.
    const struct {
        const char* disbursement;
        int instalmentsAYear;
        int most;
    } cases[] = {
        {"01/01/2190", 12, 119}, {"31/12/2169", 12, 360}, {"15/12/2199", 12, 0},    {"30/11/2199", 12, 1},
        {"31/12/2198", 1, 1},    {"01/01/2199", 1, 0},    {"01/01/1900", 12, 3599}, {"31/03/2100", 4, 399},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(finance::mostPeriodsFrom(date(c.disbursement), c.instalmentsAYear), c.most)
            << c.disbursement;
        // Where the most is 0, this asks for a single period, which already falls outside the
        // span.
        EXPECT_THROW(finance::dueDates(date(c.disbursement), c.instalmentsAYear, c.most + 1),
                     runtime::Failure)
            << c.disbursement;
        // A term of no periods is itself refused by dueDates, so the size can be checked only when
        // at least one period fits.
        if (c.most > 0) {
            EXPECT_EQ(finance::dueDates(date(c.disbursement), c.instalmentsAYear, c.most).size(),
                      static_cast<std::size_t>(c.most));
        }
    }
}

TEST(ScheduleDates, LoanYearsTakeTheRowsOfEachYearOfTheTerm)
{
    const Schedule schedule = mortgage();
    // The yearly figures below rest on this instalment: 12 × 885.49 = 10,625.88 for the first
    // year. If it differs, they would all fail for the same reason, so the test stops here.
    ASSERT_EQ(schedule.instalment, 88549);
    const std::vector<YearTotals> years = finance::loanYearTotals(schedule, 12);
    EXPECT_STREQ(finance::brokenInvariant(years, schedule, 12), nullptr);
    // The loop below reads the first and the thirtieth year by index.
    ASSERT_EQ(years.size(), 30u);
    struct Expected {
        std::size_t index;
        int year;
        Cents instalments;
        Cents interest;
        Cents principal;
        Cents closing;
    };
    // The first year closes at 180,000.00 - 3,034.52 = 176,965.48. The last year's instalments are
    // 1.36 higher, because the final instalment takes up the cents that rounding left, 886.85
    // instead of 885.49, and brings the balance to 0.
    for (const Expected& e :
         {Expected{0, 1, 1062588, 759136, 303452, 17696548}, Expected{29, 30, 1062724, 24069, 1038655, 0}}) {
        const YearTotals& year = years[e.index];
        EXPECT_EQ(year.year, e.year);
        EXPECT_EQ(year.rows, 12);
        EXPECT_EQ(year.totals.instalments, e.instalments) << year.year;
        EXPECT_EQ(year.totals.interest, e.interest) << year.year;
        EXPECT_EQ(year.totals.principal, e.principal) << year.year;
        EXPECT_EQ(year.closing, e.closing) << year.year;
    }

    // Prepayments end the loan inside a year, which is then short; a quarterly loan's year has 4 rows.
    const Schedule prepaid = finance::amortisationSchedule({180000, 0.0425 / 12, 360}, {500, 1, {}});
    const std::vector<YearTotals> prepaidYears = finance::loanYearTotals(prepaid, 12);
    // The number of rows in a year passed here must be the one the totals were made with, 12 for
    // monthly rows and 4 for the quarterly loan below.
    EXPECT_STREQ(finance::brokenInvariant(prepaidYears, prepaid, 12), nullptr);
    EXPECT_LT(prepaidYears.back().rows, 12);
    EXPECT_GT(prepaidYears.back().totals.prepayments, 0);
    const Schedule quarterly = finance::amortisationSchedule({100000, 0.04 / 4, 40});
    const std::vector<YearTotals> quarters = finance::loanYearTotals(quarterly, 4);
    EXPECT_STREQ(finance::brokenInvariant(quarters, quarterly, 4), nullptr);
    // 40 quarterly rows at 4 a year fill exactly 10 years.
    EXPECT_EQ(quarters.size(), 10u);
}

TEST(ScheduleDates, CalendarYearsTakeTheRowsDueInThemShortAtBothEnds)
{
    const Schedule schedule = mortgage();
    const std::vector<YearTotals> years =
        finance::calendarYearTotals(schedule, finance::dueDates(date("15/03/2025"), 12, 360));
    EXPECT_STREQ(finance::brokenInvariant(years, schedule, 12), nullptr);
    // The first instalment is due on 15/04/2025 and the last on 15/03/2055, so 360 rows split into
    // 9, then 29 years of 12, then 3. That makes 31 calendar years for a term of 30.
    ASSERT_EQ(years.size(), 31u);
    // The year here is the calendar year, where loanYearTotals numbers the years of the term from
    // 1.
    EXPECT_EQ(years.front().year, 2025);
    EXPECT_EQ(years.front().rows, 9);
    EXPECT_EQ(years.front().totals.interest, 570563);
    // Interest and principal together are the 9 instalments of 2025: 5,705.63 + 2,263.78 =
    // 7,969.41 = 9 × 885.49.
    EXPECT_EQ(years.front().totals.principal, 226378);
    EXPECT_EQ(years[1].rows, 12);
    EXPECT_EQ(years.back().year, 2055);
    EXPECT_EQ(years.back().rows, 3);
    EXPECT_EQ(years.back().totals.interest, 1872);
    EXPECT_EQ(years.back().closing, 0);

    // A schedule that prepayments shortened takes the first of the term's dates.
    const Schedule prepaid = finance::amortisationSchedule({180000, 0.0425 / 12, 360}, {500, 1, {}});
    // More dates than rows are accepted and the surplus goes unused; fewer dates than rows are
    // refused, as the next test shows.
    const std::vector<YearTotals> prepaidYears =
        finance::calendarYearTotals(prepaid, finance::dueDates(date("15/03/2025"), 12, 360));
    EXPECT_STREQ(finance::brokenInvariant(prepaidYears, prepaid, 12), nullptr);
}

TEST(ScheduleDates, DatesAndYearsWithoutAValueThrowTheirKind)
{
    const Schedule schedule = finance::amortisationSchedule({1000, 0.01, 12});
    struct Refused {
        const char* name;
        // The call is stored and not made here, so that its failure is thrown inside the try below
        // and not while the table is being built.
        std::function<void()> call;
        FailureKind kind;
    };
    // The lambda copies the pointer and not the text, so the disbursement must outlive the call;
    // the string literals passed below do.
    const auto due = [](const char* disbursement, int instalmentsAYear, int periods) {
        return [=] { finance::dueDates(date(disbursement), instalmentsAYear, periods); };
    };
    // A day the calendar does not have, or an unsupported number of instalments, is
    // InvalidOperation. A real date outside 1900 to 2199 is NoResult, whether it is the
    // disbursement or a due date: 360 months from 01/01/2170 end on 01/01/2200, one day too late.
    const Refused cases[] = {
        {"3 instalments a year", due("15/03/2025", 3, 12), FailureKind::InvalidOperation},
        {"no instalments a year", due("15/03/2025", 0, 12), FailureKind::InvalidOperation},
        {"a disbursement on 31/04", due("31/04/2025", 12, 12), FailureKind::InvalidOperation},
        {"a disbursement on 29/02 of a common year", due("29/02/2023", 12, 12),
         FailureKind::InvalidOperation},
        {"a disbursement before 1900", due("31/12/1899", 12, 12), FailureKind::NoResult},
        {"a disbursement after 2199", due("01/01/2200", 1, 1), FailureKind::NoResult},
        {"a term of no periods", due("15/03/2025", 12, 0), FailureKind::NoResult},
        {"a last due date in 2200", due("01/01/2170", 12, 360), FailureKind::NoResult},
        {"32767 monthly periods", due("01/01/1900", 12, 32767), FailureKind::NoResult},
        {"loan years of 5 rows", [&] { finance::loanYearTotals(schedule, 5); },
         FailureKind::InvalidOperation},
        {"fewer due dates than rows",
         [&] { finance::calendarYearTotals(schedule, finance::dueDates(date("15/03/2025"), 12, 11)); },
         FailureKind::InvalidOperation},
    };
    for (const Refused& c : cases) {
        try {
            c.call();
            // This records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << " gave a value";
        } catch (const runtime::Failure& failure) {
            EXPECT_EQ(failure.kind(), c.kind) << c.name << ": " << failure.what();
        }
    }
}

} // namespace
