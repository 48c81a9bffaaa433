// Keeping a housing or consumer loan or moving it: costs paid today or added to the new loan, a longer
// and a shorter new term, equal rates, and the transfers that have nothing to compare.

#include "runtime/finance/loan_transfer.h"
#include "runtime/testing/failure_of.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <tuple>

namespace {

using finance::Cents;
using finance::CurrentLoan;
using finance::TransferOffer;
using finance::TransferRefusal;
using runtime::FailureKind;
using runtime::testing::failureOf;

// Each percentage as typed, divided by 100.
CurrentLoan
current(double balance, double ratePercent, double levyPercent, double months, double feePercent = 0)
{
    // The balance stays in currency units and the months stay as given; both are doubles, so the
    // tests can pass fractions of a cent or of a month.
    return {balance, ratePercent / 100, levyPercent / 100, months, feePercent / 100};
}

TransferOffer offer(double ratePercent,
                    double levyPercent,
                    double months,
                    double fixedCosts,
                    double sharePercent = 0,
                    double monthlyFee = 0,
                    bool financed = false)
{
    // The rate, levy and share are percentages and are divided by 100, while fixedCosts and
    // monthlyFee are amounts of money and are not.
    return {ratePercent / 100,  levyPercent / 100, months,  fixedCosts,
            sharePercent / 100, monthlyFee,        financed};
}

const CurrentLoan housing = current(120000, 4.50, 0.12, 240);
// The same loan with a fee of 1 % for repaying early, which is 1,200.00 on this balance.
const CurrentLoan housingWithFee = current(120000, 4.50, 0.12, 240, 1);

Cents hundredths(double aprc)
{
    // Adding 0.5 before floor rounds halves up, so a rate of 0.03494 becomes 349, meaning 3.49 %.
    return static_cast<Cents>(std::floor(aprc * 10000 + 0.5));
}

// The expected figures of one column, keeping the loan or moving it, with money in cents.
struct Side {
    Cents instalment;
    Cents lastInstalment;
    Cents interest;
    Cents aprcHundredths;
};

// One transfer and its expected outcome. An empty break-even means that moving does not pay off,
// and offerAprcHundredths leaves out the early repayment fee that moving's own rate includes: with
// the 1 % fee they are 3.49 % and 3.61 %.
struct Case {
    const char* name;
    CurrentLoan current;
    TransferOffer offer;
    Cents fee;
    Cents costs;
    Cents cashToday;
    Side staying;
    Side moving;
    Cents netSaving;
    std::optional<int> breakEven;
    std::optional<int> cashBreakEven;
    Cents offerAprcHundredths;
};

TEST(LoanTransfer, KeepingAgainstMoving)
{
    // The early repayment fee is no part of staying, so the housing loan has this same column
    // whether its fee is 0, 0.5 or 1 %.
    constexpr Side housingNow{76697, 76877, 6407460, 472};
    constexpr auto none = std::nullopt;
    // clang-format off
    const Case cases[] = {
        {"costs paid today", housing, offer(3.20, 0.12, 240, 1200),
         0, 120000, 120000, housingNow, {68490, 68607, 4437717, 349}, 1849743, 10, 15, 349},
        {"a fee of 1 %", housingWithFee, offer(3.20, 0.12, 240, 1200),
         120000, 120000, 240000, housingNow, {68490, 68607, 4437717, 361}, 1729743, 19, 30, 349},
        {"the fee and costs added", housingWithFee, offer(3.20, 0.12, 240, 1200, 0, 0, true),
         120000, 120000, 0, housingNow, {69860, 69928, 4526468, 360}, 1640992, 20, 1, 349},
        {"a longer term", housing, offer(4.00, 0.12, 360, 1200),
         0, 120000, 120000, housingNow, {58123, 58194, 8924351, 429}, -2636891, none, none, 429},
        {"consumer, a fee and costs in part", current(8000, 11.50, 0.60, 36, 1), offer(8.90, 0.60, 36, 150, 1),
         8000, 23000, 31000, {26610, 26594, 157944, 1279}, {25626, 25640, 122550, 1294}, 4394, 25, 32, 1214},
        {"equal rates", current(50000, 3.50, 0.12, 120), offer(3.50, 0.12, 120, 500),
         0, 50000, 50000, {49724, 49785, 966941, 368}, {49724, 49785, 966941, 390}, -50000, none, none, 390},
        {"a shorter term", housing, offer(3.20, 0.12, 120, 1200),
         0, 120000, 120000, housingNow, {117654, 117628, 2118454, 359}, 4169006, 9, 186, 359},
        {"no costs", housing, offer(3.20, 0.12, 240, 0),
         0, 0, 0, housingNow, {68490, 68607, 4437717, 337}, 1969743, 1, 1, 337},
        {"added, with a monthly fee", current(120000, 4.50, 0.12, 240, 0.5), offer(3.20, 0.12, 240, 300, 0, 5, true),
         60000, 30000, 0, housingNow, {69004, 69015, 4470971, 354}, 1726489, 8, 1, 348},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = finance::loanTransfer(c.current, c.offer);
        // A transfer that cannot be compared comes back as the variant's other alternative, so
        // this must stop the test before std::get would throw.
        ASSERT_TRUE(std::holds_alternative<finance::LoanTransfer>(outcome));
        const auto& transfer = std::get<finance::LoanTransfer>(outcome);
        EXPECT_EQ(transfer.earlyRepaymentFee, c.fee);
        EXPECT_EQ(transfer.movingCosts, c.costs);
        EXPECT_EQ(transfer.cashToday, c.cashToday);
        for (const auto& [side, expected] :
             {std::pair{transfer.staying, c.staying}, std::pair{transfer.moving, c.moving}}) {
            EXPECT_EQ(side.instalment, expected.instalment);
            EXPECT_EQ(side.lastInstalment, expected.lastInstalment);
            EXPECT_EQ(side.interest, expected.interest);
            EXPECT_EQ(hundredths(side.aprc), expected.aprcHundredths) << side.aprc;
        }
        // The saving is the difference in interest less the fee, the costs and the monthly fees.
        // In the first case 64,074.60 - 44,377.17 - 1,200.00 = 18,497.43.
        EXPECT_EQ(transfer.netSaving, c.netSaving);
        // This break-even also counts the difference in what is still owed, so it can come before
        // the cash one. In the first case moving saves about 130.00 of interest a month, which
        // covers the 1,200.00 in month 10.
        EXPECT_EQ(transfer.breakEven, c.breakEven);
        // This one compares payments alone: 766.97 - 684.90 = 82.07 a month recovers 1,200.00 in
        // month 15. With the shorter term, moving pays 142,384.54 in all, which staying passes at
        // its 186th instalment. The longer term expects none, although its lower instalment
        // recovers the costs within 7 months, because moving ends up dearer.
        EXPECT_EQ(transfer.cashBreakEven, c.cashBreakEven);
        EXPECT_EQ(hundredths(transfer.offerAprc), c.offerAprcHundredths) << transfer.offerAprc;

        // What each column lends and pays.
        const Cents balance = std::llround(c.current.balance * 100);
        // Financed costs raise the new loan: 120,000.00 with a fee and costs of 1,200.00 each
        // lends 122,400.00, and nothing is paid today.
        const Cents lent = c.offer.costsFinanced ? balance + c.fee + c.costs : balance;
        // Monthly fees run over the new term and are not lent even when the costs are: 5.00 over
        // 240 months adds 1,200.00.
        const Cents monthlyFees = std::llround(c.offer.monthlyFee * 100) * static_cast<Cents>(c.offer.months);
        EXPECT_EQ(transfer.staying.amount, balance);
        EXPECT_EQ(transfer.staying.costs, 0);
        EXPECT_EQ(transfer.staying.totalPaid, balance + transfer.staying.interest);
        EXPECT_EQ(transfer.moving.amount, lent);
        EXPECT_EQ(transfer.moving.costs, c.fee + c.costs + monthlyFees);
        // Financed costs are already inside the amount lent and cashToday is then 0, so they are
        // counted once in either case.
        EXPECT_EQ(transfer.moving.totalPaid, lent + transfer.moving.interest + monthlyFees + c.cashToday);
    }
}

TEST(LoanTransfer, RefusesCostsTheBalanceCannotBear)
{
    // Returns the refusal, or nothing when the transfer was compared. These refusals are returned
    // as values, unlike the invalid input of the next test, which throws.
    const auto refusalOf = [](const CurrentLoan& loan, const TransferOffer& moved) {
        const auto outcome = finance::loanTransfer(loan, moved);
        const auto* refusal = std::get_if<TransferRefusal>(&outcome);
        return refusal ? std::optional(*refusal) : std::nullopt;
    };
    EXPECT_EQ(refusalOf(housing, offer(3.20, 0.12, 240, 120000)), TransferRefusal::CostsReachBalance);
    // The fee counts towards the limit: 118,800.00 and 1,200.00 reach the balance exactly, while
    // one cent less on the next line still passes.
    EXPECT_EQ(refusalOf(housingWithFee, offer(3.20, 0.12, 240, 118800)), TransferRefusal::CostsReachBalance);
    EXPECT_EQ(refusalOf(housingWithFee, offer(3.20, 0.12, 240, 118799.99)), std::nullopt);
    EXPECT_EQ(refusalOf(housing, offer(3.20, 0.12, 240, 0, 99.99)), std::nullopt);
    // The same costs that are refused when paid today are accepted when added, since they then
    // increase what is lent.
    EXPECT_EQ(refusalOf(housing, offer(3.20, 0.12, 240, 120000, 0, 0, true)), std::nullopt) << "added";
    // The balance is already the largest amount, so a single cent of added cost goes beyond it;
    // without costs the same balance is accepted.
    EXPECT_EQ(refusalOf(current(1e11, 3, 0, 240), offer(3.20, 0.12, 240, 0.01, 0, 0, true)),
              TransferRefusal::AboveLargestAmount);
    EXPECT_EQ(refusalOf(current(1e11, 3, 0, 240), offer(3.20, 0.12, 240, 0)), std::nullopt);
}

TEST(LoanTransfer, RefusesTransfersWithoutAnAnswer)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // This offer passes with the housing loan in the first test, so in the rows that use it the
    // fault lies in the current loan. A balance of 0.004 is less than half a cent and rounds to
    // nothing, hence NoResult.
    const TransferOffer moved = offer(3.20, 0.12, 240, 1200);
    // clang-format off
    const std::tuple<CurrentLoan, TransferOffer, FailureKind> cases[] = {
        {current(0.004, 4.50, 0.12, 240),  moved,                            FailureKind::NoResult},
        {current(-1, 4.50, 0.12, 240),     moved,                            FailureKind::InvalidOperation},
        {current(nan, 4.50, 0.12, 240),    moved,                            FailureKind::InvalidOperation},
        {current(120000, 4.50, 0.12, 240, 10.01), moved,                     FailureKind::InvalidOperation},
        {current(120000, 4.50, 0.12, 601), moved,                            FailureKind::InvalidOperation},
        {current(120000, 4.50, 10.5, 240), moved,                            FailureKind::InvalidOperation},
        {current(120000, 100, 0.12, 240),  moved,                            FailureKind::InvalidOperation},
        {housing,                          offer(3.20, 0.12, 0, 1200),       FailureKind::InvalidOperation},
        {housing,                          offer(3.20, 0.12, 240.5, 1200),   FailureKind::InvalidOperation},
        {housing,                          offer(-3.20, 0.12, 240, 1200),    FailureKind::InvalidOperation},
        {housing,                          offer(3.20, 0.12, 240, -1),       FailureKind::InvalidOperation},
        {housing,                          offer(3.20, 0.12, 240, 0, 100),   FailureKind::InvalidOperation},
        {housing,                          offer(3.20, 0.12, 240, 0, 0, -1), FailureKind::InvalidOperation},
        {current(1e12, 4.50, 0.12, 240),   moved,                            FailureKind::Overflow},
        {housing,                          offer(3.20, 0.12, 240, 1e300),    FailureKind::Overflow},
        {housing,                          offer(3.20, 0.12, 240, 0, 0, 1e300), FailureKind::Overflow},
    };
    // clang-format on
    for (const auto& refusal : cases) {
        const CurrentLoan& loan = std::get<0>(refusal);
        const TransferOffer& moving = std::get<1>(refusal);
        // A returned TransferRefusal would not satisfy this check, because failureOf looks for a
        // thrown Failure. Costs of 1e300 must therefore end as Overflow and not as costs that
        // reach the balance.
        EXPECT_EQ(failureOf([&] { finance::loanTransfer(loan, moving); }), std::get<2>(refusal))
            << loan.balance << " " << loan.rate << " " << loan.levy << " " << loan.monthsLeft << " "
            << loan.earlyRepaymentFee << " / " << moving.rate << " " << moving.levy << " " << moving.months
            << " " << moving.fixedCosts << " " << moving.costsShare << " " << moving.monthlyFee;
    }
}

} // namespace
