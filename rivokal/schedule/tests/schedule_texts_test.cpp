// What the schedule's texts say: the cells and totals of the table, the line of what the prepayments
// change.

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using finance::PrepaymentEffect;
using rivokal::ScheduleTerms;

const ScheduleTerms loan150k{0.5, 360, 150000};

TEST(ScheduleTexts, TableLinesShowTheRowsAndTheTotals)
{
    const finance::Schedule schedule = rivokal::scheduleReport(loan150k).schedule;
    ASSERT_EQ(rivokal::tableLines(schedule), 361);
    EXPECT_EQ(rivokal::lineTexts(schedule, 59),
              QStringList({"60", "139781.66", "899.33", "698.91", "200.42", "0.00", "139581.24"}));
    EXPECT_EQ(rivokal::lineTexts(schedule, 359).at(2), "895.42");
    EXPECT_EQ(rivokal::lineTexts(schedule, 360),
              QStringList({"Σύνολο", "", "323754.89", "173754.89", "150000.00", "0.00", ""}));

    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(rivokal::cellText(schedule, 360, 3), "173.754,89");
}

TEST(ScheduleTexts, PrepaymentChangeNamesFewerInstalmentsOrTheSameAndTheInterestSaved)
{
    ScheduleTerms extra{0.35, 360, 180000};
    extra.extra = 200;
    ScheduleTerms shorter{0.35, 360, 180000};
    shorter.oneOff = 20000;
    shorter.oneOffPeriod = 60;
    ScheduleTerms lower = shorter;
    lower.oneOffEffect = PrepaymentEffect::LowerInstalment;

    const struct {
        const char* name;
        ScheduleTerms terms;
        QString change;
    } cases[] = {
        {"none", loan150k, "Χωρίς προπληρωμές"},
        {"extra every period", extra, "251 δόσεις αντί 360, τόκοι 46.300,81 λιγότεροι"},
        {"one-off shortening", shorter, "302 δόσεις αντί 360, τόκοι 31.505,33 λιγότεροι"},
        {"one-off lowering", lower, "360 δόσεις, όσες και χωρίς προπληρωμές, τόκοι 12.336,49 λιγότεροι"},
    };
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    for (const auto& c : cases) {
        EXPECT_EQ(rivokal::prepaymentChange(rivokal::scheduleReport(c.terms)), c.change) << c.name;
    }
}

} // namespace
