// What the loan-transfer window says of keeping a loan against moving it, under the Greek locale: the
// lines of a saving, a loss over a longer term, two measures that disagree, equal rates and a high fee,
// and the table's figures with the lower of each row.

#include "rivokal/transfer/transfer_report.h"
#include "runtime/testing/scoped_locale.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using finance::CurrentLoan;
using finance::TransferOffer;

// Rates and fees are fractions: {8000, 0.115, 0.006, 36, 0.01} is a balance of 8.000 at 11,5 %
// plus a levy of 0,6 % for 36 months, with a 1 % fee for early repayment. The offer gives rate,
// levy, months, costs in euros, costs as a share of the balance, monthly fee, and whether the
// costs are added to the loan.
struct Case {
    const char* name;
    CurrentLoan current;
    TransferOffer offer;
    QStringList lines; // after the two that say what was read, before the note on the instalment
};

// Expected as the last line of every case, whatever the comparison says.
const QString note = QStringLiteral(
    "Η δόση υπολογίζεται από το υπόλοιπο και τους μήνες· αν διαφέρει από της τράπεζας, ελέγξτε "
    "τα στοιχεία.");

// std::get throws when loanTransfer gives its other alternative, so figures it does not accept
// fail the test instead of yielding a report.
rivokal::TransferReport reportOf(const CurrentLoan& current, const TransferOffer& offer)
{
    const auto transfer = finance::loanTransfer(current, offer);
    return rivokal::transferReport(current, offer, std::get<finance::LoanTransfer>(transfer));
}

// Each case is compared line for line, so a sentence too many fails as well as a missing one: the
// month when today's cash is recovered appears only where cash is paid and the instalment falls.
TEST(TransferReport, SaysWhatMovingGives)
{
    const runtime::testing::ScopedLocale greek{QLocale(QLocale::Greek, QLocale::Greece)};
    const CurrentLoan housing{120000, 0.045, 0.0012, 240, 0};
    const CurrentLoan housingWithFee{120000, 0.045, 0.0012, 240, 0.01};
    const QString feeWarning = QStringLiteral(
        "Για καταναλωτική πίστη σταθερού επιτοκίου η αποζημίωση πρόωρης εξόφλησης δεν μπορεί να υπερβαίνει "
        "το 1 % του ποσού (0,5 % αν απομένει έως ένα έτος).");
    // The figures can be followed by hand. In the first case 1.200 / 82,07 is 14,6, hence the 15th
    // month. The 310,00 of the disagreeing case is 150 plus 1 % of 8.000 for costs plus 1 % for
    // the fee. The 1.250,00 of the equal rates is 1,5 % of 50.000, which is 750, plus 500; the
    // 300,00 of the last is 120 times 2,50.
    const std::vector<Case> cases = {
        {"costs paid today",
         housing,
         {0.032, 0.0012, 240, 1200, 0, 0, false},
         {"Νέα δόση 684,90 € αντί 766,97 €: 82,07 € λιγότερα τον μήνα.",
          "Καθαρό όφελος 18.497,43 €· η μεταφορά αποσβένεται τον 10ο μήνα. Τα 1.200,00 € που πληρώνετε "
          "σήμερα τα έχουν επιστρέψει οι δόσεις τον 15ο μήνα."}},
        {"costs added, no cash today",
         housingWithFee,
         {0.032, 0.0012, 240, 1200, 0, 0, true},
         {"Νέα δόση 698,60 € αντί 766,97 €: 68,37 € λιγότερα τον μήνα.",
          "Καθαρό όφελος 16.409,92 €· η μεταφορά αποσβένεται τον 20ο μήνα."}},
        {"a longer term",
         housing,
         {0.04, 0.0012, 360, 1200, 0, 0, false},
         {"Η δόση πέφτει κατά 185,74 €, αλλά πληρώνετε 120 δόσεις περισσότερες και συνολικά 26.368,91 € "
          "περισσότερα."}},
        {"two measures that disagree",
         {8000, 0.115, 0.006, 36, 0.01},
         {0.089, 0.006, 36, 150, 0.01, 0, false},
         {"Νέα δόση 256,26 € αντί 266,10 €: 9,84 € λιγότερα τον μήνα.",
          "Καθαρό όφελος 43,94 €· η μεταφορά αποσβένεται τον 25ο μήνα. Τα 310,00 € που πληρώνετε σήμερα τα "
          "έχουν επιστρέψει οι δόσεις τον 32ο μήνα.",
          "Στο σύνολο κερδίζετε 43,94 €, αλλά το πραγματικό κόστος της μεταφοράς (12,94 %) είναι μεγαλύτερο "
          "από του σημερινού δανείου (12,79 %): τα έξοδα πληρώνονται τώρα και το όφελος έρχεται αργότερα."}},
        {"equal rates, a fee above 1 %",
         {50000, 0.035, 0.0012, 120, 0.015},
         {0.035, 0.0012, 120, 500, 0, 0, false},
         {"Νέα δόση 497,24 €, όση και η σημερινή.",
          "Η μεταφορά κοστίζει συνολικά 1.250,00 € περισσότερα· δεν αποσβένεται.", feeWarning}},
        {"equal rates, a monthly fee",
         {50000, 0.035, 0.0012, 120, 0},
         {0.035, 0.0012, 120, 0, 0, 2.5, true},
         {"Νέα δόση με τα μηνιαία έξοδα 499,74 € αντί 497,24 €: 2,50 € περισσότερα τον μήνα.",
          "Η μεταφορά κοστίζει συνολικά 300,00 € περισσότερα· δεν αποσβένεται."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = reportOf(c.current, c.offer).lines;
        // The two opening lines and the note must be there before the list is cut and its last
        // line read.
        ASSERT_GE(lines.size(), 3);
        // Drops two lines at the front and one at the back: a report of six lines leaves the three
        // from index 2.
        EXPECT_EQ(lines.mid(2, lines.size() - 3), c.lines);
        EXPECT_EQ(lines.back(), note);
    }
}

// The fee's limit is 1 %, or 0,5 % with a year or less left.
TEST(TransferReport, WarnsOfAFeeAboveTheLimitOfConsumerCredit)
{
    // Months left, fee, and whether the warning is due. A fee equal to the limit passes, one just
    // above does not. Twelve months still count as a year, so 0,6 % is warned of there but not at
    // thirteen, where the limit is 1 % again.
    const std::tuple<double, double, bool> cases[] = {
        {240, 0.01, false}, {240, 0.0101, true}, {12, 0.005, false}, {12, 0.006, true}, {13, 0.006, false},
    };
    for (const auto& [months, fee, warned] : cases) {
        const QStringList lines =
            reportOf({8000, 0.115, 0.006, months, fee}, {0.089, 0.006, 36, 0, 0, 0, false}).lines;
        // The phrase belongs to the warning; the line that repeats the input calls the fee
        // "προμήθεια", so it does not match. The phrase holds no number, so no locale is set here.
        EXPECT_EQ(lines.join(u'\n').contains("αποζημίωση πρόωρης εξόφλησης"), warned) << months << " " << fee;
    }
}

// The lines that say back what was read, and the table: both columns, the difference, the lower in bold,
// the offer's own ΣΕΠΠΕ beside the rate of charge of moving.
TEST(TransferReport, SaysWhatItReadAndComparesEveryFigure)
{
    const runtime::testing::ScopedLocale greek{QLocale(QLocale::Greek, QLocale::Greece)};
    const CurrentLoan current{120000, 0.045, 0.0012, 240, 0.01};
    // With everything added the new loan is 120.000 + 1.200 (the 1 % fee) + 1.200 of costs =
    // 122.400.
    const rivokal::TransferReport added = reportOf(current, {0.032, 0.0012, 240, 1200, 0, 5, true});
    EXPECT_EQ(added.lines[0], "Σημερινό δάνειο: 120.000,00 με 4,5 % και εισφορά 0,12 % για 240 μήνες, "
                              "προμήθεια πρόωρης εξόφλησης 1 %.");
    EXPECT_EQ(added.lines[1], "Νέα προσφορά: 122.400,00 με 3,2 % και εισφορά 0,12 % για 240 μήνες· "
                              "προμήθεια 1.200,00 και έξοδα μεταφοράς 1.200,00 προστίθενται στο νέο δάνειο, "
                              "μηνιαία έξοδα 5,00.");
    // The same offer paid in cash and without a monthly fee: the amount lent stays 120.000, and
    // the 2.400 appear under the costs instead.
    const rivokal::TransferReport today = reportOf(current, {0.032, 0.0012, 240, 1200, 0, 0, false});
    EXPECT_TRUE(
        today.lines[1].endsWith("προμήθεια 1.200,00 και έξοδα μεταφοράς 1.200,00 πληρώνονται σήμερα."));

    EXPECT_EQ(today.figures.columns, (QStringList{"Σημερινό δάνειο", "Νέα προσφορά", "Διαφορά"}));
    const QString lower = QStringLiteral("χαμηλότερο");
    // Each row has the current loan, the offer and offer minus current, then a remark for each
    // loan. Equal amounts mark neither. The rows add up: 120.000 + 44.377,17 + 2.400 = 166.777,17
    // for the offer. The last row's -1,11 is 3,61 less the 4,72 of the row above, as keeping the
    // loan has no figure of its own there.
    const std::vector<rivokal::ResultLine> lines = {
        {"Ποσό δανείου", {"120.000,00", "120.000,00", "0,00"}, {"", ""}},
        {"Δόση", {"766,97", "684,90", "-82,07"}, {"", lower}},
        {"Τελευταία δόση", {"768,77", "686,07", "-82,70"}, {"", lower}},
        {"Σύνολο τόκων", {"64.074,60", "44.377,17", "-19.697,43"}, {"", lower}},
        {"Έξοδα", {"0,00", "2.400,00", "+2.400,00"}, {lower, ""}},
        {"Συνολικό ποσό προς πληρωμή", {"184.074,60", "166.777,17", "-17.297,43"}, {"", lower}},
        {"ΣΕΠΠΕ", {"4,72 %", "3,49 %", ""}, {}},
        {"Πραγματικό κόστος μεταφοράς (%)", {"", "3,61 %", "-1,11 μονάδες"}, {"", lower}},
    };
    // Stops the test when the row counts differ, since the loop indexes both lists by the same
    // position.
    ASSERT_EQ(today.figures.lines.size(), lines.size());
    for (std::size_t at = 0; at < lines.size(); ++at) {
        SCOPED_TRACE(lines[at].caption.toStdString());
        EXPECT_EQ(today.figures.lines[at].caption, lines[at].caption);
        EXPECT_EQ(today.figures.lines[at].values, lines[at].values);
        EXPECT_EQ(today.figures.lines[at].remarks, lines[at].remarks);
    }
}

} // namespace
