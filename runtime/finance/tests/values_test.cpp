// The figures the calculator windows show, as the functions must give them.

#include "runtime/finance/finance.h"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Shown {
    const char* call;
    std::function<double()> compute;
    double expected; // to 1e-9 relative; computed at 50 digits
};

double totalInterest(double rate, int nper, double pv)
{
    double sum = 0;
    for (int j = 1; j <= nper; ++j) {
        sum += finance::IPmt(rate, j, nper, pv);
    }
    return sum;
}

TEST(FinanceValues, FiguresTheWindowsShow)
{
    const std::array<double, 3> project{-1000, 500, 700};
    const std::array<double, 2> twoPayments{100, 100};
    const Shown cases[] = {
        {"FV(0.1, 2, 0, -1000)", [] { return finance::FV(0.1, 2, 0, -1000); }, 1210},
        {"FV(0.1, 2, 100, 0)", [] { return finance::FV(0.1, 2, 100, 0); }, -210},
        {"FV(0.1, 0, 0, -1000)", [] { return finance::FV(0.1, 0, 0, -1000); }, 1000},
        {"IPmt(0.1, 2, 2, -1000)", [] { return finance::IPmt(0.1, 2, 2, -1000); }, 52.380952380952384},
        {"IPmt(0.1, 1, 2, -1000)", [] { return finance::IPmt(0.1, 1, 2, -1000); }, 100},
        {"NPer(0.1, 300, -1000)", [] { return finance::NPer(0.1, 300, -1000); }, 4.2541637099058932},
        {"Pmt(0.1, 2, -1000)", [] { return finance::Pmt(0.1, 2, -1000); }, 576.19047619047619},
        {"Pmt(0, 10, -1000)", [] { return finance::Pmt(0, 10, -1000); }, 100},
        {"Rate(2, 600, -1000)", [] { return finance::Rate(2, 600, -1000); }, 0.13066238629180749},
        {"PPmt(0.1, 1, 2, -1000)", [] { return finance::PPmt(0.1, 1, 2, -1000); }, 476.19047619047619},
        {"PV(0.1, 2, 100)", [] { return finance::PV(0.1, 2, 100); }, -173.55371900826446},
        {"NPV(0.1, {-1000, 500, 700})", [&] { return finance::NPV(0.1, project); }, 30.052592036063103},
        {"NPV(0.1, {100, 100})", [&] { return finance::NPV(0.1, twoPayments); }, 173.55371900826446},
        {"NPV(0, {50})", [] { return finance::NPV(0, std::array<double, 1>{50}); }, 50},
        // 1000 at 12 % a year over 12 monthly payments.
        {"Pmt(0.01, 12, -1000)", [] { return finance::Pmt(0.01, 12, -1000); }, 88.848788678341707},
        {"sum of IPmt(0.01, j, 12, -1000)", [] { return totalInterest(0.01, 12, -1000); },
         66.185464140100489},
        {"PPmt(0.01, 12, 12, -1000)", [] { return finance::PPmt(0.01, 12, 12, -1000); }, 87.969097701328423},
        {"FV(0.01, 12, -100, 0)", [] { return finance::FV(0.01, 12, -100, 0); }, 1268.2503013196972},
        {"NPer(0.01, -88.85, 1000)", [] { return finance::NPer(0.01, -88.85, 1000); }, 11.999826232270107},
        {"Rate(12, -88.85, 1000) * 1200", [] { return finance::Rate(12, -88.85, 1000) * 1200; },
         12.002589341579951},
    };
    for (const Shown& c : cases) {
        EXPECT_NEAR(c.compute(), c.expected, 1e-9 * std::fabs(c.expected)) << c.call;
    }
}

// At rate -1 each period takes all that stands; at rate -2 (1+rate)^nper is 1 for an even nper and
// -1 for an odd one.
TEST(FinanceValues, RatesAtOrBelowMinusOneWhereTheEquationHasAValue)
{
    const Shown cases[] = {
        {"Pmt(-1, 36, 25000)", [] { return finance::Pmt(-1, 36, 25000); }, 0},
        {"PV(-2, 24, 100, 400, 1)", [] { return finance::PV(-2, 24, 100, 400, 1); }, -400},
        {"FV(-1, 10, 100, 1000)", [] { return finance::FV(-1, 10, 100, 1000); }, -100},
        {"FV(-2, 3, 100, 1000)", [] { return finance::FV(-2, 3, 100, 1000); }, 900},
        {"sum of IPmt(-1, j, 12, -1000)", [] { return totalInterest(-1, 12, -1000); }, -1000},
    };
    for (const Shown& c : cases) {
        EXPECT_NEAR(c.compute(), c.expected, 1e-9 * std::fabs(c.expected)) << c.call;
    }
}

// Tarvelon's total interest of 1000 at 12 % over 32767 months: every one of the 32767 interest
// parts must keep its digits although (1 + 0.01)^32767 is about 1e141.
TEST(FinanceValues, LongTermTotalInterestKeepsItsDigits)
{
    EXPECT_NEAR(totalInterest(0.01, 32767, -1000), 326670.00000000000682, 1e-6);
}

} // namespace

// Cash flows 1, -2.6, -2.6 + 4.25 grow to (1+r - 1.1) (1+r - 1.5): roots 0.1 and 0.5.
TEST(FinanceValues, RateTakesTheRootNearestTheGuess)
{
    EXPECT_NEAR(finance::Rate(2, -2.6, 1, 4.25), 0.1, 1e-14);
    EXPECT_NEAR(finance::Rate(2, -2.6, 1, 4.25, 0, -0.5), 0.1, 1e-14);
    EXPECT_NEAR(finance::Rate(2, -2.6, 1, 4.25, 0, 0.31), 0.5, 1e-14);
    EXPECT_NEAR(finance::Rate(2, -2.6, 1, 4.25, 0, 40), 0.5, 1e-14);
}

// A fractional term is solved on the same curve, and a negative one is the problem seen from its end.
TEST(FinanceValues, RateSolvesFractionalAndNegativeTerms)
{
    EXPECT_NEAR(finance::Rate(12.5, finance::Pmt(0.01, 12.5, -1000), -1000), 0.01, 1e-15);
    EXPECT_NEAR(finance::Rate(-12, finance::Pmt(0.01, -12, -1000, 50, 1), -1000, 50, 1), 0.01, 1e-15);
}
