// Deposits: gross interest, the tax withheld, the net rate, monthly crediting, and what is refused.

#include "runtime/finance/deposit.h"
#include "runtime/finance/tests/date_text.h"
#include "runtime/testing/failure_of.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace finance {

// Checks deposit figures as whole sets of gross, tax, net and final amount, all in cents, while
// the capital goes in as whole units with the rate and tax in per cent. Equality and printing are
// defined in the type's own namespace, where the test library finds them by argument-dependent
// lookup. The tests go from interest paid once, through monthly crediting and the tax by itself,
// to terms that must be refused.
bool operator==(const DepositInterest& a, const DepositInterest& b)
{
    return a.gross == b.gross && a.tax == b.tax && a.net == b.net && a.amount == b.amount;
}

// Called by the test library when a comparison fails; without it the message would show the raw
// bytes of the struct.
void PrintTo(const DepositInterest& figures, std::ostream* out)
{
    *out << "gross " << figures.gross << ", tax " << figures.tax << ", net " << figures.net << ", amount "
         << figures.amount << " (cents)";
}

} // namespace finance

namespace {

using finance::Crediting;
using finance::DayBasis;
using finance::DepositInterest;
using finance::tests::date;
using runtime::FailureKind;
using runtime::testing::failureOf;

TEST(Deposit, PaidAtMaturityOverMonthsOrBetweenDates)
{
    // 2 % of 10,000.00 is 200.00, the tax takes 30.00 of it, and the amount is the capital plus
    // the net 170.00.
    EXPECT_EQ(finance::depositOverMonths({10000, 2, 15}, 12, Crediting::AtMaturity),
              (DepositInterest{20000, 3000, 17000, 1017000}));
    EXPECT_EQ(finance::depositOverMonths({10000, 2, 10}, 12, Crediting::AtMaturity),
              (DepositInterest{20000, 2000, 18000, 1018000}));
    // A term of no months is accepted and gives the capital back unchanged.
    EXPECT_EQ(finance::depositOverMonths({10000, 2, 15}, 0, Crediting::AtMaturity),
              (DepositInterest{0, 0, 0, 1000000}));
    // These dates are 92 actual days apart but 90 on the 30-day basis. A year's interest is
    // 525.00, so 92 / 360 of it gives 134.17, 92 / 365 gives 132.33 and 90 / 360 gives 131.25.
    const finance::Date from = date("01/03/2025");
    const finance::Date to = date("01/06/2025");
    EXPECT_EQ(finance::depositBetween({25000, 2.1, 15}, from, to, DayBasis::Actual360),
              (DepositInterest{13417, 2013, 11404, 2511404}));
    EXPECT_EQ(finance::depositBetween({25000, 2.1, 15}, from, to, DayBasis::Actual365),
              (DepositInterest{13233, 1985, 11248, 2511248}));
    EXPECT_EQ(finance::depositBetween({25000, 2.1, 15}, from, to, DayBasis::Thirty360),
              (DepositInterest{13125, 1969, 11156, 2511156}));
}

TEST(Deposit, CreditedMonthlyEachMonthsNetInterestEarnsFromTheNext)
{
    // Twelve months without compounding would give 750.00 gross; the other 4.40 is earned on
    // interest already credited. Each month is rounded and taxed by itself: the first gives 62.50,
    // less 9.38, so 53.12 joins the balance. That is why the tax is 113.18, where 15 % of the
    // total gross would be 113.16.
    EXPECT_EQ(finance::depositOverMonths({50000, 1.5, 15}, 12, Crediting::MonthlyCompounded),
              (DepositInterest{75440, 11318, 64122, 5064122}));
    // A month alone is paid as at maturity.
    EXPECT_EQ(finance::depositOverMonths({50000, 1.5, 15}, 1, Crediting::MonthlyCompounded),
              finance::depositOverMonths({50000, 1.5, 15}, 1, Crediting::AtMaturity));
}

TEST(Deposit, TheTaxIsRoundedOnTheRoundedGrossByItself)
{
    struct Case {
        finance::Cents gross;
        double tax;
        finance::Cents expected;
    };
    // 15 % of 10 cents is 1.5 and of 170 cents 25.5, and both halves round up; 0.45 of a cent
    // rounds to nothing. The last two rows take the ends of the tax range, 0 and 100 %.
    const Case cases[] = {{10, 15, 2},   {3333, 15, 500}, {3, 15, 0},
                          {170, 15, 26}, {20000, 0, 0},   {20000, 100, 20000}};
    for (const Case& c : cases) {
        EXPECT_EQ(finance::taxOn(c.gross, c.tax), c.expected) << c.gross << " cents at " << c.tax << " %";
    }
    // The net rate is a percentage and is not rounded to the cent, so it is compared as a double,
    // with a few last bits of tolerance.
    EXPECT_DOUBLE_EQ(finance::netRatePercent(2, 15), 1.7);
    EXPECT_DOUBLE_EQ(finance::netRatePercent(2, 10), 1.8);
}

TEST(Deposit, TermsWithoutAnInterestFail)
{
    // Returns a call to be made later, inside failureOf. It captures by copy because the
    // parameters are gone by then.
    const auto months = [](finance::Deposit deposit, double count) {
        return [=] { finance::depositOverMonths(deposit, count, Crediting::AtMaturity); };
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        FailureKind kind;
    };
    const Case cases[] = {
        {"a tax above 100 %", months({10000, 2, 100.5}, 12), FailureKind::InvalidOperation},
        {"a negative tax", months({10000, 2, -1}, 12), FailureKind::InvalidOperation},
        {"a rate above 100 %", months({10000, 101, 15}, 12), FailureKind::InvalidOperation},
        {"a negative capital", months({-1, 2, 15}, 12), FailureKind::InvalidOperation},
        {"months not whole", months({10000, 2, 15}, 1.5), FailureKind::InvalidOperation},
        {"months beyond 3600", months({10000, 2, 15}, 3601), FailureKind::InvalidOperation},
        {"an end before the start",
         [] {
             finance::depositBetween({10000, 2, 15}, date("02/01/2025"), date("01/01/2025"),
                                     DayBasis::Actual360);
         },
         FailureKind::InvalidOperation},
        {"a balance beyond the largest",
         [] {
             // The term of 3600 months is itself accepted, so it is the growth that fails: at a
             // twelfth a month the balance passes ten times its start in the 29th month, beyond
             // the largest amount held.
             finance::depositOverMonths({1e10, 100, 0}, 3600, Crediting::MonthlyCompounded);
         },
         FailureKind::Overflow},
        {"a tax on its own above 100 %", [] { finance::taxOn(100, 101); }, FailureKind::InvalidOperation},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf(c.call), c.kind) << c.what;
    }
}

} // namespace
