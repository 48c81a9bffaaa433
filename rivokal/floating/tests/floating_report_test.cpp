// What the floating-rate window says of a loan: the resets that changed the instalment and the lines,
// on the loans whose figures were computed independently.

#include "rivokal/floating/floating_report.h"
#include "runtime/testing/scoped_locale.h"

#include <gtest/gtest.h>

namespace {

finance::FloatingLoan eu(double resetEvery, std::vector<finance::BaseValue> path = {})
{
    return {150000, 300, 0.021, 0.02, 0.0012, resetEvery, 0, 0, false, std::move(path)};
}

TEST(FloatingReport, SaysEachResetThatChangedTheInstalmentAndSumsItUp)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    const finance::FloatingLoan loan = eu(3, {{13, 0.026}, {25, 0.031}});
    const rivokal::FloatingReport report = rivokal::floatingReport(loan, finance::floatingSchedule(loan));
    ASSERT_EQ(report.resets.lines.size(), 2U);
    EXPECT_EQ(report.resets.lines[0].caption, "Δόση 13");
    EXPECT_EQ(report.resets.lines[0].values,
              QStringList({"2,60 %", "4,72 %", "146.542,55", "851,21", "+41,12"}));
    EXPECT_EQ(report.resets.lines[1].values.mid(1),
              QStringList({"5,22 %", report.resets.lines[1].values[2], "892,01", "+40,80"}));
    EXPECT_EQ(report.lines,
              QStringList({"Ποσό δανείου 150.000,00 σε 300 μήνες: βάση σήμερα 2,10 % + περιθώριο 2,00 % + "
                           "εισφορά 0,12 %, αναπροσαρμογή κάθε 3 μήνες.",
                           "Δόση: 810,09 · 851,21 από τη δόση 13 · 892,01 από τη δόση 25 · τελευταία 890,30",
                           "Σύνολο τόκων 116.128,65 · σύνολο πληρωμών 266.128,65",
                           "Με σταθερή βάση: δόση 810,09 · τελευταία 809,78, τόκοι 93.026,69",
                           "Πραγματικό ετήσιο επιτόκιο (χωρίς έξοδα): 4,30 %"}));
}

// A fixed start, a scenario and a floor are said with the loan; a reset at the rate in force is no line.
TEST(FloatingReport, NamesTheFixedStartTheScenarioAndTheFloor)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    finance::FloatingLoan loan = eu(3, {{13, 0.021}});
    loan.fixedMonths = 36;
    loan.fixedRate = 0.03;
    loan.shift = -0.005;
    loan.floorAtZero = true;
    const rivokal::FloatingReport report = rivokal::floatingReport(loan, finance::floatingSchedule(loan));
    ASSERT_EQ(report.resets.lines.size(), 1U);
    EXPECT_EQ(report.resets.lines[0].caption, "Δόση 37");
    EXPECT_EQ(report.resets.lines[0].values.mid(0, 2), QStringList({"1,60 %", "3,72 %"}));
    // Today's base alone would charge below 0: nothing is held, which is said.
    finance::FloatingLoan lifted{30000, 84, -0.04, 0.035, 0, 1};
    lifted.shift = 0.01;
    EXPECT_EQ(rivokal::floatingReport(lifted, finance::floatingSchedule(lifted)).lines.back(),
              "Με σταθερή βάση και πραγματικό ετήσιο επιτόκιο: δεν ορίζονται, αφού η σημερινή βάση χωρίς "
              "μετατόπιση δίνει αρνητικό επιτόκιο");
    EXPECT_TRUE(report.lines[0].endsWith(", σταθερό 3,00 % για 36 μήνες, σενάριο -0,5 μονάδες, κατώτατο όριο "
                                         "βάσης 0 %."))
        << report.lines[0].toStdString();
}

} // namespace
