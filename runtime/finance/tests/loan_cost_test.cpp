// The cost of a loan: consumer and housing loans with and without fees, as banks quote them, and the
// offers that have no cost to give.

#include "runtime/failure.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/testing/failure_of.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

using finance::Cents;
using finance::LoanOffer;
using runtime::FailureKind;
using runtime::testing::failureOf;

// An offer as a window passes it: each percentage as typed, divided by 100.
LoanOffer offer(double amount,
                double ratePercent,
                double levyPercent,
                double months,
                double feeUpFront = 0,
                double sharePercent = 0,
                double monthlyFee = 0)
{
    // LoanOffer is filled by position, so this order has to match the order of its fields. A levy
    // typed as 0.6 becomes 0.006.
    return {amount, ratePercent / 100, levyPercent / 100, months, feeUpFront, sharePercent / 100, monthlyFee};
}

// The offer under a plan, with a yearly fee.
LoanOffer planned(LoanOffer made, const finance::RepaymentPlan& plan, double yearlyFee = 0)
{
    made.plan = plan;
    made.yearlyFee = yearlyFee;
    return made;
}

// An offer and its expected cost. Money is in cents, so 21199 stands for 211.99.
struct Case {
    const char* name;
    LoanOffer offer;
    Cents instalment;
    Cents lastInstalment;
    Cents aprcHundredths; // of a percent, rounded once, halves up
    // An empty optional leaves the figure unchecked. An expected 0 is a real expectation, as in
    // the row without interest or fees.
    std::optional<Cents> interest = {};
    std::optional<Cents> fees = {};
    std::optional<Cents> totalPayable = {};
};

// The last instalment takes up the rounding of the others. 8000.00 over 24 months without interest
// gives 33333 cents; 23 of those make 766659, which leaves 33341. Fees up front add a fixed sum
// and a share of the amount: 150.00 plus 1 % of 15000.00 gives 30000 cents. A monthly fee counts
// once a month: 60 times 2.50 gives 15000 cents.
TEST(LoanCost, OfConsumerAndHousingLoansWithAndWithoutFees)
{
    // clang-format off
    const Case cases[] = {
        {"consumer, no fees",           offer(10000, 14.50, 0.6, 72),              21199, 21237, 1619, 526366},
        {"consumer, 60 months",         offer(20000, 9.90, 0.6, 60),               42988, 42973, 1102},
        {"housing, no fees",            offer(150000, 3.50, 0.12, 300),            76062, 76236, 368},
        {"no interest, no fees",        offer(8000, 0, 0, 24),                     33333, 33341, 0, 0, 0, 800000},
        {"a share and a fee up front",  offer(15000, 9.90, 0.6, 60, 150, 1),       32241, 32225, 1199, 434444, 30000, 1964444},
        {"a fee every month",           offer(15000, 9.90, 0.6, 60, 0, 0, 2.50),   32241, 32225, 1139, 434444, 15000},
        {"no interest, a fee up front", offer(8000, 0, 0, 24, 240),                33333, 33341, 298},
        {"housing, a fee up front",     offer(200000, 3.80, 0.12, 360, 1500),      94563, 94531, 406, 14042648},
        {"a small loan",                offer(3000, 10.70, 0.6, 60, 50),            6568,  6538, 1272},
        {"longer, fees both ways",      offer(15000, 8.90, 0.6, 84, 300, 0, 2.50), 24516, 24512, 1099, 559340, 51000, 2110340},
        {"housing Α",                   offer(150000, 3.60, 0.12, 300, 800),       76875, 76854, 384},
        {"housing Β",                   offer(150000, 3.35, 0.12, 300, 0, 0.5, 5), 74852, 75048, 364},
    };
    // clang-format on
    for (const Case& c : cases) {
        const finance::LoanCost cost = finance::loanCost(c.offer);
        EXPECT_EQ(cost.instalment, c.instalment) << c.name;
        EXPECT_EQ(cost.lastInstalment, c.lastInstalment) << c.name;
        // The rate is a fraction, so 10000 turns it into hundredths of a percent: 0.119930 becomes
        // 1199.30, and adding a half before floor gives 1199.
        EXPECT_EQ(static_cast<Cents>(std::floor(cost.aprc * 10000 + 0.5)), c.aprcHundredths)
            << c.name << ": " << cost.aprc;
        // These three relations hold for every row, including those that give no expected
        // interest, fees or total.
        EXPECT_EQ(cost.costOfCredit, cost.interest + cost.fees) << c.name;
        // The fee is charged on top of the instalment and is not part of it: 32241 plus 250 for a
        // fee of 2.50.
        EXPECT_EQ(cost.monthlyPayment, cost.instalment + std::llround(c.offer.monthlyFee * 100)) << c.name;
        // What is paid beyond the amount borrowed is exactly the cost of credit: 1964444 - 464444
        // = 1500000 cents for the loan of 15000.00 with both fees up front.
        EXPECT_EQ(cost.totalPayable - cost.costOfCredit, std::llround(c.offer.amount * 100)) << c.name;
        // The three pairs must have one and the same type, or the braced list cannot be deduced; a
        // new figure has to be a Cents with an optional Cents beside it.
        for (const auto& [figure, expected] : {std::pair{cost.interest, c.interest},
                                               {cost.fees, c.fees},
                                               {cost.totalPayable, c.totalPayable}}) {
            if (expected) {
                EXPECT_EQ(figure, *expected) << c.name;
            }
        }
    }
}

// The plans banks print, each figure as their pages give it: equal principal with a yearly fee (a card),
// a grace, a loan repaid at its end, equal principal for a home, a car loan with a balance at maturity,
// and a yearly fee paid with instalments 1 and 13. The ΣΕΠΠΕ is the root to four decimals of a percent.
TEST(LoanCost, OfEveryPlanBanksPrint)
{
    const finance::RepaymentPlan equalPrincipal{.repayment = finance::Repayment::EqualPrincipal};
    struct Planned {
        const char* name;
        LoanOffer offer;
        Cents graceInstalment;
        Cents instalment;
        Cents lastInstalment;
        Cents interest;
        Cents totalPayable;
        double aprcPercent;
    };
    // clang-format off
    const Planned cases[] = {
        {"a card",           planned(offer(1500, 15.95, 0.6, 12), equalPrincipal, 15),
                             0,    14569,   12672,   13447,    164947,   20.1532},
        {"a grace",          planned(offer(15000, 9.90, 0.6, 60, 150, 1), {.grace = 6}),
                             13125, 34974,  34996,   467368,   1997368,  11.9248},
        {"repaid at the end", planned(offer(10000, 8, 0.6, 12), {.grace = 11, .balloon = 10000}),
                             7167, 7167,    1007167, 86004,    1086004,  8.9476},
        {"a home",           planned(offer(100000, 3.80, 0.12, 240, 800), equalPrincipal),
                             0,    74334,   41723,   3936303,  14016303, 4.0976},
        {"a car",            planned(offer(20000, 6.90, 0.6, 48, 250, 0, 5), {.balloon = 6000}),
                             0,    37600,   637623,  404823,   2453823,  8.8005},
        {"a yearly fee",     planned(offer(6000, 14.75, 0.6, 24), {}, 60),
                             0,    29192,   29188,   100604,   712604,   18.6591},
    };
    // clang-format on
    for (const Planned& c : cases) {
        const finance::LoanCost cost = finance::loanCost(c.offer);
        EXPECT_EQ(cost.graceInstalment, c.graceInstalment) << c.name;
        EXPECT_EQ(cost.instalment, c.instalment) << c.name;
        EXPECT_EQ(cost.lastInstalment, c.lastInstalment) << c.name;
        EXPECT_EQ(cost.interest, c.interest) << c.name;
        EXPECT_EQ(cost.totalPayable, c.totalPayable) << c.name;
        EXPECT_EQ(cost.totalPayable, std::llround(c.offer.amount * 100) + cost.interest + cost.fees)
            << c.name;
        EXPECT_NEAR(cost.aprc * 100, c.aprcPercent, 5e-5) << c.name;
    }
    // The car loan's instalment with its monthly fee: 376.00 and 5.00 a month.
    EXPECT_EQ(finance::loanCost(cases[4].offer).monthlyPayment, 38100);
    // A bank's open-credit page prints 18.76 % for a year of it; with the fee of the first instalment it
    // is 18.68 %.
    EXPECT_NEAR(finance::loanCost(planned(offer(6000, 14.75, 0.6, 12), {}, 60)).aprc * 100, 18.68, 5e-3);
    // Without interest the loan ends at its term, so every month's fee is paid: 1,000.00 over 600 months
    // pays 599 of 1.66 and a last of 5.66, and 600 fees of 1.00.
    const finance::LoanCost free = finance::loanCost(offer(1000, 0, 0, 600, 0, 0, 1));
    EXPECT_EQ(std::vector({free.instalment, free.lastInstalment, free.fees}),
              std::vector<Cents>({166, 566, 60000}));
}

// The rate is the root itself, not a figure near it: 11.9930 % to four decimals.
TEST(LoanCost, IsTheRootOfTheFlows)
{
    // The tolerance is half a unit in the fourth decimal of the percentage. The table above,
    // rounded to hundredths of a percent, would accept a far coarser root.
    EXPECT_NEAR(finance::loanCost(offer(15000, 9.90, 0.6, 60, 150, 1)).aprc, 0.119930, 5e-7);
    // Fees up front of all but a cent: the rate is huge, and still a figure.
    EXPECT_GT(finance::loanCost(offer(1000, 10, 0.6, 600, 999.99)).aprc, 1e10);
}

TEST(LoanCost, RefusesOffersWithoutACost)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    const std::pair<LoanOffer, FailureKind> cases[] = {
        {offer(15000, 9.90, 0.6, 60, 15000),       FailureKind::NoResult},
        {offer(15000, 9.90, 0.6, 60, 0, 100),      FailureKind::NoResult},
        {offer(15000, 9.90, 0.6, 60, 14000, 10),   FailureKind::NoResult},
        {offer(0, 9.90, 0.6, 60),                  FailureKind::NoResult},
        {offer(15000, 9.90, 0.6, 601),             FailureKind::InvalidOperation},
        {offer(15000, 9.90, 0.6, 0),               FailureKind::InvalidOperation},
        {offer(15000, 9.90, 0.6, 60.5),            FailureKind::InvalidOperation},
        {offer(15000, 99, 2, 60),                  FailureKind::InvalidOperation},
        {offer(15000, 9.90, 10.5, 60),             FailureKind::InvalidOperation},
        {offer(15000, 9.90, -0.6, 60),             FailureKind::InvalidOperation},
        {offer(15000, 9.90, 0.6, 60, 0, 0, -1),    FailureKind::InvalidOperation},
        {offer(15000, nan, 0.6, 60),               FailureKind::InvalidOperation},
        {offer(1e12, 9.90, 0.6, 60),               FailureKind::Overflow},
        {offer(15000, 9.90, 0.6, 60, 0, 0, 1e300), FailureKind::Overflow},
    };
    // clang-format on
    for (const auto& [refused, kind] : cases) {
        EXPECT_EQ(failureOf([&refused = refused] { finance::loanCost(refused); }), kind)
            << refused.amount << " " << refused.rate << " " << refused.levy << " " << refused.months << " "
            << refused.feeUpFront << " " << refused.shareUpFront << " " << refused.monthlyFee;
    }
    // The plan's combinations are the schedule's, and so are its refusals.
    const LoanOffer plain = offer(15000, 9.90, 0.6, 60);
    // clang-format off
    const std::pair<LoanOffer, FailureKind> plans[] = {
        {planned(plain, {.repayment = finance::Repayment::EqualPrincipal, .balloon = 1000}), FailureKind::InvalidOperation},
        {planned(plain, {.grace = 60}),                                                      FailureKind::NoResult},
        {planned(plain, {.balloon = 15000.01}),                                              FailureKind::NoResult},
        {planned(plain, {.rateChanges = {{13, 0.01}}}),                                      FailureKind::InvalidOperation},
        {planned(plain, {}, -1),                                                             FailureKind::InvalidOperation},
        {planned(plain, {}, 1e300),                                                          FailureKind::Overflow},
        // One month of nearly the largest amount at 29,7 %: its one instalment goes beyond that amount.
        {planned(offer(99.5e9, 29.7, 0, 1), {.repayment = finance::Repayment::EqualPrincipal}), FailureKind::Overflow},
        {offer(99.5e9, 29.7, 0, 1),                                                          FailureKind::Overflow},
    };
    // clang-format on
    for (const auto& [refused, kind] : plans) {
        EXPECT_EQ(failureOf([&refused = refused] { finance::loanCost(refused); }), kind)
            << refused.plan.grace << " " << refused.plan.balloon << " " << refused.yearlyFee;
    }
    // 100 % in all, although 98.18 / 100 + 1.82 / 100 passes 1 in its last bit.
    for (const auto& percents : {std::pair{98.0, 2.0}, {98.18, 1.82}, {91.93, 8.07}}) {
        EXPECT_EQ(failureOf([&] { finance::loanCost(offer(15000, percents.first, percents.second, 60)); }),
                  std::nullopt)
            << percents.first << " + " << percents.second;
    }
}

} // namespace
