// Two loans side by side: each figure, the difference, which is lower, and the lines that say which
// offer to take and why.

#include "rivokal/loan_cost/loan_comparison.h"
#include "runtime/failure.h"
#include "runtime/testing/failure_of.h"
#include "runtime/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using rivokal::Lower;

// Takes percentages, as a user would type them, and stores fractions. The yearly fee and the plan
// are not given and keep their defaults, so tests that need a plan set it afterwards.
finance::LoanOffer
offer(double amount, double rate, double levy, double months, double fee, double share, double monthly)
{
    return {amount, rate / 100, levy / 100, months, fee, share / 100, monthly};
}

// Its fees up front are 150 plus 1 % of 15000, another 150, which makes the 300.00 expected in the
// fees row.
const finance::LoanOffer consumerA = offer(15000, 9.90, 0.6, 60, 150, 1, 0);
// Here the fees are 300 at the start and 84 * 2.50 = 210 over the term, so 510.00 in all.
const finance::LoanOffer consumerB = offer(15000, 8.90, 0.6, 84, 300, 0, 2.50);

// Expected cells are held as text, so the tests also pin down the sign, the decimals and the unit
// of each figure.
struct Row {
    const char* caption;
    const char* a;
    const char* b;
    const char* difference;
    Lower lower;
};

void expectRows(const rivokal::LoanComparison& comparison, const std::vector<Row>& rows)
{
    // Has to be fatal, since the loop indexes both lists by the same position. It leaves only this
    // helper, and the calling test goes on to its own checks.
    ASSERT_EQ(comparison.figures.size(), rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const rivokal::ComparedFigure& shown = comparison.figures[at];
        // Every later check prints the row's caption, so a failure tells which figure went wrong.
        EXPECT_EQ(shown.caption, rows[at].caption);
        EXPECT_EQ(shown.a, rows[at].a) << rows[at].caption;
        EXPECT_EQ(shown.b, rows[at].b) << rows[at].caption;
        EXPECT_EQ(shown.difference, rows[at].difference) << rows[at].caption;
        EXPECT_EQ(shown.lower, rows[at].lower) << rows[at].caption;
    }
}

// The longer loan Β has the lower ΣΕΠΠΕ and outlay a month, but costs more in all: the lines say which
// costs less and by how much, which pays less a month and for how long, and warn.
TEST(LoanComparison, SaysWhichOfOneAmountCostsLessAndWhichPaysLessAMonth)
{
    const rivokal::LoanComparison comparison = rivokal::compareLoans(consumerA, consumerB);
    // The figures tie together: 59 * 322.41 + 322.25 = 19344.44, less 15000 is the interest of
    // 4344.44, and 300.00 of fees makes the cost of 4644.44. For Β the monthly outlay is 245.16 +
    // 2.50 = 247.66.
    expectRows(comparison, {
                               {"Δόση", "322.41", "245.16", "-77.25", Lower::B},
                               {"Τελευταία δόση", "322.25", "245.12", "-77.13", Lower::B},
                               {"Μηνιαία καταβολή (δόση + έξοδα)", "322.41", "247.66", "-74.75", Lower::B},
                               {"Σύνολο τόκων", "4344.44", "5593.40", "+1248.96", Lower::A},
                               {"Σύνολο εξόδων", "300.00", "510.00", "+210.00", Lower::A},
                               {"Συνολικό κόστος πίστωσης", "4644.44", "6103.40", "+1458.96", Lower::A},
                               {"Συνολικό ποσό προς πληρωμή", "19644.44", "21103.40", "+1458.96", Lower::A},
                               {"ΣΕΠΠΕ", "11.99 %", "10.99 %", "-1.00 μονάδες", Lower::B},
                           });
    EXPECT_EQ(comparison.lines,
              (QStringList{"Δάνειο Α: 15000.00 με 9.9 % και εισφορά 0.6 % για 60 μήνες· συνολικά 19644.44, "
                           "ΣΕΠΠΕ 11.99 %.",
                           "Δάνειο Β: 15000.00 με 8.9 % και εισφορά 0.6 % για 84 μήνες· συνολικά 21103.40, "
                           "ΣΕΠΠΕ 10.99 %.",
                           "Το Α κοστίζει συνολικά 1458.96 λιγότερα.",
                           "Το Β έχει μικρότερη μηνιαία καταβολή κατά 74.75, για 24 μήνες περισσότερους.",
                           "Το Β έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα."}));
    // Swapping the loans must change only the names and not the amounts or the term, which shows
    // that nothing depends on which loan comes first. The first two lines describe the loans
    // themselves and are skipped.
    const QStringList reversed = rivokal::compareLoans(consumerB, consumerA).lines;
    EXPECT_EQ(reversed.mid(2),
              (QStringList{"Το Β κοστίζει συνολικά 1458.96 λιγότερα.",
                           "Το Α έχει μικρότερη μηνιαία καταβολή κατά 74.75, για 24 μήνες "
                           "περισσότερους.",
                           "Το Α έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα."}));
}

// The lines for terms and totals that agree, and for equal principal, whose outlay falls.
TEST(LoanComparison, WordsEqualTermsEqualTotalsAndAFallingOutlay)
{
    finance::LoanOffer falling = consumerA;
    // The first outlay is 15000 / 60 = 250 of principal plus a month's interest at 10.5 %, 131.25,
    // so 381.25. That is 58.84 above the 322.41 of equal instalments, though the total is lower.
    falling.plan.repayment = finance::Repayment::EqualPrincipal;
    finance::LoanOffer shorter = consumerA;
    // One month apart, to reach the singular wording of the term.
    shorter.months = 59;
    finance::LoanOffer cheaper = consumerA;
    // Lower in both rate and total, so this case must end without the warning.
    cheaper.rate = 0.089;
    struct Case {
        finance::LoanOffer b;
        QStringList decision;
    };
    // Expected only where Α has the lower rate and Β the lower total. In the first case both
    // measures tie, and in the second the same loan wins both.
    const QString warnA = "Το Α έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα.";
    const Case cases[] = {
        {consumerA, {"Τα δύο κοστίζουν συνολικά το ίδιο.", "Τα δύο έχουν την ίδια μηνιαία καταβολή."}},
        {cheaper,
         {"Το Β κοστίζει συνολικά 442.76 λιγότερα.",
          "Το Β έχει μικρότερη μηνιαία καταβολή κατά 7.38, για την ίδια διάρκεια."}},
        {shorter,
         {"Το Β κοστίζει συνολικά 76.75 λιγότερα.",
          "Το Α έχει μικρότερη μηνιαία καταβολή κατά 4.16, για 1 μήνα περισσότερο.", warnA}},
        {falling,
         {"Το Β κοστίζει συνολικά 341.24 λιγότερα.",
          "Το Α έχει μικρότερη αρχική μηνιαία καταβολή κατά 58.84, για την ίδια διάρκεια.", warnA}},
    };
    for (const Case& c : cases) {
        // The second line differs in each case, so it serves as the label of a failure.
        EXPECT_EQ(rivokal::compareLoans(consumerA, c.b).lines.mid(2), c.decision)
            << c.decision[1].toStdString();
    }
    // The caption must change for a single loan too, where there is no other loan to bring in the
    // equal principal.
    const rivokal::LoanComparison alone = rivokal::compareLoans(falling, std::nullopt);
    EXPECT_EQ(alone.figures.front().caption, "Πρώτη δόση");
    EXPECT_EQ(alone.lines, (QStringList{"Δάνειο Α: 15000.00 με 9.9 % και εισφορά 0.6 % για 60 μήνες, σταθερό "
                                        "χρεολύσιο· συνολικά 19303.20, ΣΕΠΠΕ 12.07 %."}));
    // Without a second loan, no row may name a lower side or fill the cells that belong to Β.
    for (const rivokal::ComparedFigure& figure : alone.figures) {
        EXPECT_EQ(figure.lower, Lower::Neither);
        EXPECT_TRUE(figure.b.isEmpty() && figure.difference.isEmpty());
    }
}

// Loans of different amounts: no total compared and no warning, the cost of every 1.000 € lent, and
// only the rates said to be lower.
TEST(LoanComparison, OfTwoAmountsComparesTheRateAndTheCostPerThousand)
{
    const rivokal::LoanComparison comparison =
        rivokal::compareLoans(offer(10000, 9.90, 0.6, 60, 150, 1, 0), offer(30000, 9.90, 0.6, 60, 150, 1, 0));
    // Only the last two rows may name a lower loan. The fixed fee of 150 weighs less on 30000 than
    // on 10000, which lowers both Β's rate and its cost per thousand: 9139.01 / 30 = 304.63
    // against 3146.36 / 10 = 314.64.
    expectRows(comparison,
               {
                   {"Δόση", "214.94", "644.82", "+429.88", Lower::Neither},
                   {"Τελευταία δόση", "214.90", "644.63", "+429.73", Lower::Neither},
                   {"Μηνιαία καταβολή (δόση + έξοδα)", "214.94", "644.82", "+429.88", Lower::Neither},
                   {"Σύνολο τόκων", "2896.36", "8689.01", "+5792.65", Lower::Neither},
                   {"Σύνολο εξόδων", "250.00", "450.00", "+200.00", Lower::Neither},
                   {"Συνολικό κόστος πίστωσης", "3146.36", "9139.01", "+5992.65", Lower::Neither},
                   {"Συνολικό ποσό προς πληρωμή", "13146.36", "39139.01", "+25992.65", Lower::Neither},
                   {"ΣΕΠΠΕ", "12.24 %", "11.75 %", "-0.49 μονάδες", Lower::B},
                   {"Κόστος ανά 1.000 €", "314.64", "304.63", "-10.01", Lower::B},
               });
    // Comparing everything after the two loan lines shows that this advice is the only line left,
    // with no decision and no warning.
    EXPECT_EQ(comparison.lines.mid(2),
              (QStringList{"Τα ποσά διαφέρουν: συγκρίνετε το ΣΕΠΠΕ και το κόστος ανά 1.000 € δανείου."}));
}

// A grace in one loan: its row shows that loan's alone, and its line names the plan as it was read.
TEST(LoanComparison, ShowsAGraceAndABalanceAtMaturityOfOneLoan)
{
    finance::LoanOffer grace = consumerA;
    grace.plan.grace = 6;
    // The same terms as the first loan, so the two differ only in their plans.
    finance::LoanOffer car = offer(15000, 9.90, 0.6, 60, 150, 1, 0);
    car.plan.balloon = 5000;
    const rivokal::LoanComparison comparison = rivokal::compareLoans(grace, car);
    const rivokal::ComparedFigure& graceRow = comparison.figures.front();
    EXPECT_EQ(graceRow.caption, "Δόση χάριτος");
    // An instalment in the grace is interest alone: 15000 * 10.5 % / 12 = 131.25.
    EXPECT_EQ(graceRow.a, "131.25");
    EXPECT_TRUE(graceRow.b.isEmpty() && graceRow.difference.isEmpty());
    EXPECT_EQ(graceRow.lower, Lower::Neither);
    // The row after the grace is the regular instalment. It is higher than the 322.41 without a
    // grace because the same principal is repaid in the 54 months that remain.
    EXPECT_EQ(comparison.figures[1].a, "349.74");
    EXPECT_TRUE(
        comparison.lines[0].contains("για 60 μήνες, 6 δόσεις χάριτος· συνολικά 19973.68, ΣΕΠΠΕ 11.92 %"))
        << comparison.lines[0].toStdString();
    // Ends on the separator that follows the plan, so the check also shows that no grace is
    // mentioned for this loan.
    EXPECT_TRUE(comparison.lines[1].contains("για 60 μήνες, υπόλοιπο στη λήξη 5000.00·"))
        << comparison.lines[1].toStdString();
}

// Fees up front of all the amount but a cent, repaid in a month: a rate of charge beyond 10^12 %.
TEST(LoanComparison, ARateTooLargeToShowIsAnOverflow)
{
    // The borrower keeps 0.01 and repays 1e9 a month later, 1e11 times as much, which is beyond
    // the limit even before it is compounded over a year.
    const finance::LoanOffer huge = offer(1e9, 0, 0, 1, 1e9 - 0.01, 0, 0);
    EXPECT_EQ(runtime::testing::failureOf([&] { rivokal::compareLoans(huge, std::nullopt); }),
              runtime::FailureKind::Overflow);
}

} // namespace
