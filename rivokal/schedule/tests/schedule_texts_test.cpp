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

// Pins the exact Greek wording and figures of one loan's report, with each test running terms
// through scheduleReport and then asking the table, summary or chart code for its text. Most cases
// start from this loan of 150000 over 360 periods at 0.5 % a period, or from copies that withExtra
// and withOneOff extend with prepayments. Number format follows the locale in force, so tests
// expecting a decimal comma set a Greek one before any text is made. A change in rounding, wording
// or order shows up as a mismatch.
const ScheduleTerms loan150k{0.5, 360, 150000};

TEST(ScheduleTexts, TableLinesShowTheRowsAndTheTotals)
{
    const finance::Schedule schedule = rivokal::scheduleReport(loan150k).schedule;
    // 360 instalments and the line of totals, which is therefore at index 360.
    ASSERT_EQ(rivokal::tableLines({schedule}), 361);
    // Index 59 is period 60. Interest is 0.5 % of 139781.66, or 698.91; the remaining 200.42 of
    // the 899.33 is principal and leaves 139581.24.
    EXPECT_EQ(rivokal::lineTexts({schedule}, 59),
              QStringList({"60", "139781.66", "899.33", "698.91", "200.42", "0.00", "139581.24"}));
    // The last instalment differs from the others because it clears what rounding to cents left
    // over.
    EXPECT_EQ(rivokal::lineTexts({schedule}, 359).at(2), "895.42");
    // 359 × 899.33 + 895.42 = 323754.89, and less the 150000 of principal that leaves 173754.89 of
    // interest. The balances have no total, so their cells are empty.
    EXPECT_EQ(rivokal::lineTexts({schedule}, 360),
              QStringList({"Σύνολο", "", "323754.89", "173754.89", "150000.00", "0.00", ""}));

    // Set only here, because the expectations above need a decimal point and no grouping.
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(rivokal::cellText({schedule}, 360, 3), "173.754,89");
}

// Without dates the yearly view adds up loan years; its totals count every instalment.
TEST(ScheduleTexts, TheYearlyViewGivesALinePerLoanYear)
{
    rivokal::ScheduleReport report = rivokal::scheduleReport(
        {.percent = 4.25, .periods = 360, .amount = 180000, .rateUnit = rivokal::RateUnit::YearlyNominal});
    // The view is chosen on the finished report, before the table is built from it.
    report.view = rivokal::ScheduleView::PerYear;
    const rivokal::ScheduleTable table = rivokal::scheduleTable(report);
    ASSERT_EQ(rivokal::tableLines(table), 31);
    EXPECT_EQ(rivokal::scheduleHeader(table).at(0), "Έτος δανείου");
    // 12 × 885.49 = 10625.88; less interest of 7591.36 that repays 3034.52 of the 180000.
    EXPECT_EQ(rivokal::lineTexts(table, 0),
              QStringList({"1", "12", "10625.88", "7591.36", "3034.52", "0.00", "176965.48"}));
    // The final year is 1.36 higher, as its last instalment is 886.85 and the balance must end at
    // zero.
    EXPECT_EQ(rivokal::lineTexts(table, 29),
              QStringList({"30", "12", "10627.24", "240.69", "10386.55", "0.00", "0.00"}));
    EXPECT_EQ(rivokal::lineTexts(table, 30).mid(0, 2), QStringList({"Σύνολο", "360"}));
}

ScheduleTerms withExtra(double amount, double from)
{
    ScheduleTerms terms = loan150k;
    terms.extra = amount;
    terms.extraFrom = from;
    return terms;
}

// Takes the terms by value, so it can be stacked on withExtra without altering loan150k.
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
    for (const rivokal::ResultLine& line : summary.lines) {
        lines << line.caption + ": " + line.values.join(" | ");
    }
    return lines << summary.outcome;
}

TEST(ScheduleTexts, TheSummaryComparesTheLoanWithAndWithoutPrepaymentsAndSaysWhatTheySave)
{
    const QStringList without{"Δόσεις: 360", "Δόση: 899,33", "Καταβολή ανά δόση: 899,33",
                              "Σύνολο τόκων: 173.754,89", "Σύνολο πληρωμών: 323.754,89"};
    // Pairs the unchanged loan's five lines with the values after prepayment, so values must hold
    // five entries in the same order.
    const auto with = [&](const QStringList& values, const QString& outcome) {
        QStringList lines{"Χωρίς προπληρωμές | Με προπληρωμές"};
        for (qsizetype line = 0; line < without.size(); ++line) {
            lines << without.at(line) + " | " + values.at(line);
        }
        return lines << outcome;
    };
    // The savings are differences of the two columns: for the extra 200, 173.754,89 − 102.692,94 =
    // 71.061,95 and 360 − 230 = 130 instalments. With both prepayments, the amount paid from
    // period 61 is 765,18 + 200 = 965,18. The last case covers the singular wording for one
    // instalment fewer.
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

// The summary states what the plan makes true of the instalment: the first and last of equal
// principal, the interest only of a grace and the instalment after it at the rate and balance then in
// force, the new instalment of a rate change with the extra amount on top, the last payment that brings
// the balance at maturity, and that an instalment of a quarterly loan is one of four a year.
TEST(ScheduleTexts, TheSummaryStatesWhatThePlanMakesOfTheInstalment)
{
    const struct {
        const char* name;
        ScheduleTerms terms;
        QStringList lines;
    } cases[] = {
        {"equal principal",
         {.percent = 0.5, .periods = 12, .amount = 12000, .repayment = finance::Repayment::EqualPrincipal},
         {"Δόση: πρώτη 1.060,00 · τελευταία 1.005,00", "Σύνολο τόκων: 390,00"}},
        {"a grace",
         {.percent = 0.4, .periods = 120, .amount = 100000, .grace = 12},
         {"Δόση: μόνο τόκοι έως τη δόση 12, μετά 1.142,10", "Σύνολο τόκων: 28.147,27"}},
        {"a balance at maturity",
         {.percent = 0.6, .periods = 48, .amount = 30000, .balloon = 10000},
         {"Δόση: 540,78", "Τελευταία δόση με το υπόλοιπο στη λήξη: 10.540,92", "Σύνολο τόκων: 5.957,58"}},
        {"a one-off in the grace that lowers the instalment after it",
         {.percent = 5,
          .periods = 24,
          .amount = 100000,
          .oneOff = 20000,
          .oneOffPeriod = 3,
          .oneOffEffect = PrepaymentEffect::LowerInstalment,
          .rateUnit = rivokal::RateUnit::YearlyNominal,
          .grace = 6},
         {"Δόση: μόνο τόκοι έως τη δόση 6, μετά 5.778,05 | μόνο τόκοι έως τη δόση 6, μετά 4.622,44",
          "Εξοικονόμηση τόκων 1.051,06 · νέα δόση 4.622,44 από την περίοδο 7"}},
        {"a rate change inside the grace",
         {.percent = 0.4, .periods = 120, .amount = 100000, .grace = 12, .rateChanges = {{7, 0.5}}},
         {"Δόση: μόνο τόκοι έως τη δόση 12, μετά 1.200,57"}},
        {"an extra amount paid with the instalment of a rate change",
         {.percent = 0.5, .periods = 360, .amount = 150000, .extra = 200, .rateChanges = {{61, 0.6}}},
         {"Δόση: 899,33 · 1.004,41 από την περίοδο 61 | 899,33 · 904,00 από την περίοδο 61",
          "Καταβολή ανά δόση: 899,33 · 1.004,41 από την περίοδο 61 | "
          "1.099,33 · 1.104,00 από την περίοδο 61"}},
        {"a rate change after a one-off that shortened the term",
         {.percent = 4.25,
          .periods = 360,
          .amount = 180000,
          .oneOff = 10000,
          .oneOffPeriod = 18,
          .rateUnit = rivokal::RateUnit::YearlyNominal,
          .rateChanges = {{61, 3.5}}},
         {"Δόσεις: 360 | 325", "Σύνολο τόκων: 118.615,96 | 101.363,33",
          "Εξοικονόμηση τόκων 17.252,63 · 35 δόσεις λιγότερες · η λήξη μένει στη δόση 325"}},
        {"quarterly at a yearly rate",
         {.percent = 4,
          .periods = 40,
          .amount = 100000,
          .rateUnit = rivokal::RateUnit::YearlyNominal,
          .instalmentsAYear = 4},
         {"Δόση: 3.045,56 ανά δόση", "Σύνολο τόκων: 21.822,37"}},
    };
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    for (const auto& c : cases) {
        const QStringList lines = shown(rivokal::summary(rivokal::scheduleReport(c.terms)));
        for (const QString& line : c.lines) {
            EXPECT_TRUE(lines.contains(line)) << c.name << ": " << line.toStdString() << " in\n"
                                              << lines.join('\n').toStdString();
        }
    }
}

// Where the instalment's cents repay too little of equal instalments, the summary says what the last
// row pays; a balance at maturity or prepayments change the last row on purpose, and say nothing.
TEST(ScheduleTexts, TheSummarySaysWhenTheLastRowPaysFarMoreThanTheInstalment)
{
    const auto yearly = [](double percent, double periods, double amount) {
        return ScheduleTerms{.percent = percent,
                             .periods = periods,
                             .amount = amount,
                             .rateUnit = rivokal::RateUnit::YearlyNominal};
    };
    ScheduleTerms balloon = yearly(5, 120, 10000);
    balloon.balloon = 3000;
    ScheduleTerms extra = yearly(20, 600, 10000);
    extra.extra = 50;
    const QString note =
        "Η δόση σε λεπτά δεν αρκεί για να εξοφληθεί κανονικά το δάνειο: η τελευταία δόση είναι ";
    const struct {
        const char* name;
        ScheduleTerms terms;
        QString last; // what the note says the last row pays; empty for no note
    } cases[] = {
        {"every principal part 0,00", yearly(20, 600, 10000), "10.166,67"},
        {"rate 0, the last taking the cents left", yearly(0, 600, 1000), "5,66"},
        {"a balance at maturity", balloon, {}},
        {"an extra every month", extra, {}},
    };
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    for (const auto& c : cases) {
        const QString outcome = rivokal::summary(rivokal::scheduleReport(c.terms)).outcome;
        if (c.last.isEmpty()) {
            EXPECT_FALSE(outcome.contains(note)) << c.name;
        } else {
            EXPECT_EQ(outcome, "Χωρίς προπληρωμές. " + note + c.last + '.') << c.name;
        }
    }
    EXPECT_EQ(rivokal::scheduleReport(balloon).schedule.rows.back().instalment, 308617);
}

// The chart says in words what it shows, the balance falling to 0 over the term and over the shorter
// one the prepayments leave, then what it draws, as its legends show it: the loan without prepayments
// alone when there are none.
TEST(ScheduleTexts, TheChartSaysWhatItShowsAndTheLinesItDraws)
{
    EXPECT_EQ(
        rivokal::scheduleChartText(rivokal::scheduleReport(loan150k)),
        "Το υπόλοιπο πέφτει από 150000.00 σε 0 σε 360 περιόδους. Υπόλοιπο στο τέλος κάθε περιόδου: Χωρίς "
        "προπληρωμές (συνεχής γραμμή). Τόκος και χρεολύσιο κάθε δόσης: Τόκος (στικτή γραμμή), Χρεολύσιο "
        "(συνεχής γραμμή).");
    EXPECT_EQ(rivokal::scheduleChartText(rivokal::scheduleReport(withExtra(200, 1))),
              "Το υπόλοιπο πέφτει από 150000.00 σε 0 σε 360 περιόδους, με τις προπληρωμές σε 230 περιόδους. "
              "Υπόλοιπο στο τέλος κάθε περιόδου: Με προπληρωμές (συνεχής γραμμή), Χωρίς προπληρωμές "
              "(διακεκομμένη γραμμή). Τόκος και χρεολύσιο κάθε δόσης: Τόκος (στικτή γραμμή), Χρεολύσιο "
              "(συνεχής γραμμή), Χωρίς προπληρωμές (διακεκομμένη γραμμή).");
}

} // namespace
