// A contract's terms in the schedule's report: a yearly rate divided by the instalments a year, rate
// changes in the unit of the loan's rate, the plan passed to both schedules, the due dates of a
// disbursement and the yearly totals they group by.

#include "rivokal/schedule/schedule_report.h"

#include <gtest/gtest.h>

namespace {

using finance::Date;
using rivokal::RateUnit;
using rivokal::ScheduleReport;
using rivokal::ScheduleTerms;

// Reports are built from small contracts and compared with amounts in whole cents, so the
// equalities are exact. Helpers build the dates and the loans with a yearly rate; each test then
// adds changes, a grace, extras or a disbursement before calling scheduleReport. Rows are indexed
// from 0, so period 13 is rows[12].
Date date(int d, unsigned m, int y)
{
    return {std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{static_cast<unsigned>(d)}};
}

ScheduleTerms yearly(double amount, double percent, int instalmentsAYear, double periods)
{
    // The braces take rate, periods and amount, in another order than this function's parameters.
    ScheduleTerms terms{percent, periods, amount};
    terms.rateUnit = RateUnit::YearlyNominal;
    terms.instalmentsAYear = instalmentsAYear;
    return terms;
}

TEST(ScheduleReport, AYearlyRateIsDividedByTheInstalmentsAYearAndItsChangesToo)
{
    EXPECT_EQ(rivokal::scheduleReport(yearly(180000, 4.25, 12, 360)).schedule.instalment, 88549);
    // 4 % a year over 4 instalments is 1 % a quarter, which over 40 quarters gives 3045.56.
    EXPECT_EQ(rivokal::scheduleReport(yearly(100000, 4, 4, 40)).schedule.instalment, 304556);

    ScheduleTerms changed = yearly(20000, 8, 12, 60);
    // Each pair is the first period of the new rate and the rate itself, yearly here: from period
    // 13 the loan bears 10 / 12 % a month.
    changed.rateChanges = {{13, 10}, {37, 7}};
    const finance::Schedule schedule = rivokal::scheduleReport(changed).schedule;
    EXPECT_EQ(schedule.rows[12].instalment, 42130);
    EXPECT_EQ(schedule.rows[36].instalment, 40878);
    EXPECT_EQ(schedule.totals.interest, 478816);

    ScheduleTerms perPeriod{0.5, 360, 150000};
    perPeriod.rateChanges = {{61, 0.6}};
    // The 0.6 is per period and is not divided. The 139581.24 left after period 60, spread over
    // the remaining 300 periods at 0.6 %, gives 1004.41.
    EXPECT_EQ(rivokal::scheduleReport(perPeriod).schedule.rows[60].instalment, 100441);
}

TEST(ScheduleReport, BothSchedulesFollowThePlan)
{
    ScheduleTerms graced{0.4, 120, 100000};
    graced.grace = 12;
    graced.balloon = 20000;
    graced.extra = 100;
    const ScheduleReport report = rivokal::scheduleReport(graced);
    EXPECT_EQ(report.withoutPrepayments.rows[12].instalment, 99368);
    // The last row carries the balance at maturity too: 993.68 + 20000, and 0.42 left over from
    // rounding the earlier rows to cents.
    EXPECT_EQ(report.withoutPrepayments.rows.back().instalment, 2099410);
    EXPECT_EQ(report.schedule.rows[11].principal, 0);
    EXPECT_EQ(report.schedule.rows[11].instalment, 39560); // 0.4 % of what 11 extras of 100 left
    EXPECT_LT(report.schedule.totals.interest, report.withoutPrepayments.totals.interest);

    ScheduleTerms equalPrincipal{0.5, 12, 12000};
    equalPrincipal.repayment = finance::Repayment::EqualPrincipal;
    // 12000 / 12 = 1000 of principal, and 0.5 % interest on the last 1000, makes 1005.00.
    EXPECT_EQ(rivokal::scheduleReport(equalPrincipal).schedule.rows.back().instalment, 100500);
}

TEST(ScheduleReport, ADisbursementGivesDueDatesAndCalendarYearsOtherwiseLoanYears)
{
    ScheduleTerms mortgage = yearly(180000, 4.25, 12, 360);
    const std::vector<finance::YearTotals> loanYears = rivokal::scheduleReport(mortgage).years;
    ASSERT_EQ(loanYears.size(), 30u);
    EXPECT_EQ(loanYears.front().totals.interest, 759136);
    EXPECT_TRUE(rivokal::scheduleReport(mortgage).dueDates.empty());

    mortgage.disbursement = date(15, 3, 2025);
    mortgage.extra = 500;
    const ScheduleReport report = rivokal::scheduleReport(mortgage);
    // The dates cover all 360 periods of the contract, although the extras of 500 repay the loan
    // sooner.
    ASSERT_EQ(report.dueDates.size(), 360u);
    EXPECT_EQ(report.dueDates.front(), date(15, 4, 2025));
    EXPECT_EQ(report.dueDates.back(), date(15, 3, 2055));
    const std::vector<finance::YearTotals>& years = report.years;
    EXPECT_EQ(years.front().year, 2025);
    // April to December: the first instalment falls a month after the disbursement in March.
    EXPECT_EQ(years.front().rows, 9);
    finance::Cents prepaid = 0;
    for (const finance::YearTotals& year : years) {
        prepaid += year.totals.prepayments;
    }
    // Equal sums show that grouping by year neither drops a row's prepayment nor counts it twice.
    EXPECT_EQ(prepaid, report.schedule.totals.prepayments);
}

} // namespace
