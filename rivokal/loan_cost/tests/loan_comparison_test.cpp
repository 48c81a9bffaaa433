// Two loans side by side: each figure, the difference, which is lower, and the line that sums them up.

#include "rivokal/loan_cost/loan_comparison.h"
#include "runtime/failure.h"
#include "runtime/testing/failure_of.h"
#include "runtime/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using rivokal::Lower;

finance::LoanOffer
offer(double amount, double rate, double levy, double months, double fee, double share, double monthly)
{
    return {amount, rate / 100, levy / 100, months, fee, share / 100, monthly};
}

const finance::LoanOffer consumerA = offer(15000, 9.90, 0.6, 60, 150, 1, 0);
const finance::LoanOffer consumerB = offer(15000, 8.90, 0.6, 84, 300, 0, 2.50);

// The longer loan Β has the lower ΣΕΠΠΕ and instalment, but costs more in all: the line says so.
TEST(LoanComparison, ShowsEachFigureTheDifferenceAndWhichIsLower)
{
    const rivokal::LoanComparison comparison = rivokal::compareLoans(consumerA, consumerB);
    struct Row {
        const char* a;
        const char* b;
        const char* difference;
        Lower lower;
    };
    const Row rows[] = {
        {"322.41", "245.16", "-77.25", Lower::B},       {"322.25", "245.12", "-77.13", Lower::B},
        {"322.41", "247.66", "-74.75", Lower::B},       {"4344.44", "5593.40", "+1248.96", Lower::A},
        {"300.00", "510.00", "+210.00", Lower::A},      {"4644.44", "6103.40", "+1458.96", Lower::A},
        {"19644.44", "21103.40", "+1458.96", Lower::A}, {"11.99 %", "10.99 %", "-1.00 %", Lower::B},
    };
    for (std::size_t figure = 0; figure < rivokal::comparedFigures; ++figure) {
        const rivokal::ComparedFigure& shown = comparison.figures[figure];
        EXPECT_EQ(shown.a, rows[figure].a) << rivokal::figureCaptions[figure];
        EXPECT_EQ(shown.b, rows[figure].b) << rivokal::figureCaptions[figure];
        EXPECT_EQ(shown.difference, rows[figure].difference) << rivokal::figureCaptions[figure];
        EXPECT_EQ(shown.lower, rows[figure].lower) << rivokal::figureCaptions[figure];
    }
    EXPECT_EQ(comparison.summary,
              "Δάνειο Α: 15000.00 με 9.9 % και εισφορά 0.6 % για 60 μήνες· συνολικά 19644.44, "
              "ΣΕΠΠΕ 11.99 %.\n"
              "Δάνειο Β: 15000.00 με 8.9 % και εισφορά 0.6 % για 84 μήνες· συνολικά 21103.40, "
              "ΣΕΠΠΕ 10.99 %.\n"
              "Το Β έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα.");
    EXPECT_EQ(rivokal::compareLoans(consumerB, consumerA).summary.section(u'\n', 2),
              "Το Α έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα.");
}

// No warning when the lower ΣΕΠΠΕ also pays less, or when the two are the same loan; a loan alone has
// no difference and nothing lower.
TEST(LoanComparison, WarnsOnlyWhenTheLowerRatePaysMore)
{
    const finance::LoanOffer housingA = offer(150000, 3.60, 0.12, 300, 800, 0, 0);
    const finance::LoanOffer housingB = offer(150000, 3.35, 0.12, 300, 0, 0.5, 5);
    const rivokal::LoanComparison housing = rivokal::compareLoans(housingA, housingB);
    EXPECT_EQ(housing.summary.section(u'\n', 0, 0).section(u'·', 1), " συνολικά 231424.79, ΣΕΠΠΕ 3.84 %.");
    EXPECT_EQ(housing.summary.section(u'\n', 1).section(u'·', 1), " συνολικά 226807.96, ΣΕΠΠΕ 3.64 %.");
    EXPECT_EQ(housing.figures[0].a, "768.75");
    EXPECT_EQ(housing.figures[1].b, "750.48");
    const rivokal::LoanComparison same = rivokal::compareLoans(consumerA, consumerA);
    const rivokal::LoanComparison alone = rivokal::compareLoans(consumerA, std::nullopt);
    for (std::size_t figure = 0; figure < rivokal::comparedFigures; ++figure) {
        EXPECT_EQ(same.figures[figure].lower, Lower::Neither);
        EXPECT_EQ(same.figures[figure].difference,
                  figure + 1 == rivokal::comparedFigures ? "0.00 %" : "0.00");
        EXPECT_EQ(alone.figures[figure].lower, Lower::Neither);
        EXPECT_TRUE(alone.figures[figure].b.isEmpty() && alone.figures[figure].difference.isEmpty());
    }
    EXPECT_EQ(same.summary.count(u'\n'), 1);
    EXPECT_EQ(alone.summary,
              "Δάνειο Α: 15000.00 με 9.9 % και εισφορά 0.6 % για 60 μήνες· συνολικά 19644.44, "
              "ΣΕΠΠΕ 11.99 %.");
    EXPECT_EQ(
        rivokal::compareLoans(offer(1000, 12, 0, 1, 0, 0, 0), std::nullopt).summary,
        "Δάνειο Α: 1000.00 με 12 % και εισφορά 0 % για 1 μήνα· συνολικά 1010.00, ΣΕΠΠΕ 12.68 %.");
}

// Fees up front of all the amount but a cent, repaid in a month: a rate of charge beyond 10^12 %.
TEST(LoanComparison, ARateTooLargeToShowIsAnOverflow)
{
    const finance::LoanOffer huge = offer(1e9, 0, 0, 1, 1e9 - 0.01, 0, 0);
    EXPECT_EQ(runtime::testing::failureOf([&] { rivokal::compareLoans(huge, std::nullopt); }),
              runtime::FailureKind::Overflow);
}

} // namespace
