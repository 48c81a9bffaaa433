// What the schedule's texts say: the cells and totals of the table, the summary of what the
// prepayments change, the chart in words.

#include "rivokal/schedule/schedule_chart.h"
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

ScheduleTerms withExtra(double amount, double from)
{
    ScheduleTerms terms = loan150k;
    terms.extra = amount;
    terms.extraFrom = from;
    return terms;
}

ScheduleTerms withOneOff(ScheduleTerms terms, double amount, double period, PrepaymentEffect effect)
{
    terms.oneOff = amount;
    terms.oneOffPeriod = period;
    terms.oneOffEffect = effect;
    return terms;
}

// Each line of the summary as a caption and its values, then what the prepayments save.
QStringList shown(const rivokal::Summary& summary)
{
    QStringList lines{summary.columns.join(" | ")};
    for (const rivokal::SummaryLine& line : summary.lines) {
        lines << line.caption + ": " + line.values.join(" | ");
    }
    return lines << summary.outcome;
}

TEST(ScheduleTexts, TheSummaryComparesTheLoanWithAndWithoutPrepaymentsAndSaysWhatTheySave)
{
    const QStringList without{"Δόσεις: 360", "Δόση: 899,33", "Καταβολή ανά δόση: 899,33",
                              "Σύνολο τόκων: 173.754,89", "Σύνολο πληρωμών: 323.754,89"};
    const auto with = [&](const QStringList& values, const QString& outcome) {
        QStringList lines{"Χωρίς προπληρωμές | Με προπληρωμές"};
        for (qsizetype line = 0; line < without.size(); ++line) {
            lines << without.at(line) + " | " + values.at(line);
        }
        return lines << outcome;
    };
    const struct {
        const char* name;
        ScheduleTerms terms;
        QStringList lines;
    } cases[] = {
        {"none", loan150k, QStringList{"Χωρίς προπληρωμές"} + without + QStringList{"Χωρίς προπληρωμές"}},
        {"an extra 200 from period 1", withExtra(200, 1),
         with({"230", "899,33", "1.099,33", "102.692,94", "252.692,94"},
              "Εξοικονόμηση τόκων 71.061,95 · 130 δόσεις λιγότερες")},
        {"a one-off lowering the instalment",
         withOneOff(loan150k, 10000, 60, PrepaymentEffect::LowerInstalment),
         with({"360", "899,33 · 834,89 από την περίοδο 61", "899,33 · 834,89 από την περίοδο 61",
               "164.429,36", "314.429,36"},
              "Εξοικονόμηση τόκων 9.325,53 · νέα δόση 834,89 από την περίοδο 61")},
        {"an extra from period 13 and a one-off lowering the instalment",
         withOneOff(withExtra(200, 13), 10000, 60, PrepaymentEffect::LowerInstalment),
         with({"252", "899,33 · 765,18 από την περίοδο 61",
               "899,33 · 1.099,33 από την περίοδο 13 · 965,18 από την περίοδο 61", "108.391,80",
               "258.391,80"},
              "Εξοικονόμηση τόκων 65.363,09 · 108 δόσεις λιγότερες · νέα δόση 765,18 από την περίοδο 61")},
        {"a one-off that saves the last instalment",
         withOneOff(loan150k, 800, 300, PrepaymentEffect::ShortenTerm),
         with({"359", "899,33", "899,33", "173.476,72", "323.476,72"},
              "Εξοικονόμηση τόκων 278,17 · 1 δόση λιγότερη")},
    };
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    for (const auto& c : cases) {
        EXPECT_EQ(shown(rivokal::summary(rivokal::scheduleReport(c.terms))), c.lines) << c.name;
    }
}

// The chart says in words what it draws, as its legends show it: the loan without prepayments alone
// when there are none.
TEST(ScheduleTexts, TheChartNamesTheLinesItDraws)
{
    EXPECT_EQ(
        rivokal::scheduleChartText(rivokal::scheduleReport(loan150k)),
        "Υπόλοιπο στο τέλος κάθε περιόδου: Χωρίς προπληρωμές (συνεχής γραμμή). Τόκος και χρεολύσιο κάθε "
        "δόσης: Τόκος (στικτή γραμμή), Χρεολύσιο (συνεχής γραμμή).");
    EXPECT_EQ(rivokal::scheduleChartText(rivokal::scheduleReport(withExtra(200, 1))),
              "Υπόλοιπο στο τέλος κάθε περιόδου: Με προπληρωμές (συνεχής γραμμή), Χωρίς προπληρωμές "
              "(διακεκομμένη γραμμή). Τόκος και χρεολύσιο κάθε δόσης: Τόκος (στικτή γραμμή), Χρεολύσιο "
              "(συνεχής γραμμή), Χωρίς προπληρωμές (διακεκομμένη γραμμή).");
}

} // namespace
