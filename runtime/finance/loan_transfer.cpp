// Keeping a loan or moving it: both schedules, the costs of moving, the savings and the break-even month.

#include "runtime/finance/loan_transfer.h"

#include "runtime/finance/growth.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/finance/schedule.h"

#include <algorithm>
#include <cstddef>

namespace finance {

using runtime::FailureKind;

namespace {

constexpr const char* name = "loanTransfer";

// Runs before any figure is computed. It tests only the inputs that belong to the move itself; a
// negative rate, levy, term or monthly fee passes here and is left to loanCost, which refuses it.
void check(const CurrentLoan& current, const TransferOffer& offer)
{
    detail::requireFinite(name, {current.balance, current.rate, current.levy, current.monthsLeft,
                                 current.earlyRepaymentFee, offer.rate, offer.levy, offer.months,
                                 offer.fixedCosts, offer.costsShare, offer.monthlyFee});
    const bool negative =
        current.balance < 0 || current.earlyRepaymentFee < 0 || offer.fixedCosts < 0 || offer.costsShare < 0;
    if (negative) {
        detail::fail(name, FailureKind::InvalidOperation, "a negative input");
    }
    // A fee of exactly 10 % passes, while a share of exactly 100 % below is refused.
    if (current.earlyRepaymentFee > highestEarlyRepaymentFee) {
        detail::fail(name, FailureKind::InvalidOperation, "an early-repayment fee above 10 %");
    }
    if (offer.costsShare >= 1) {
        detail::fail(name, FailureKind::InvalidOperation, "costs of 100 % of the balance or more");
    }
}

// LoanOffer takes currency units, so amounts already rounded to the cent go back through here and
// round to the same cents again.
double euros(Cents cents)
{
    return static_cast<double>(cents) / 100;
}

struct BreakEvens {
    std::optional<int> counted; // with the balances left
    std::optional<int> cash;
};

// The month after the last one at which moving is still behind, month by month over the longer loan.
BreakEvens breakEvens(const Schedule& current, const Schedule& moved, Cents monthlyFee, Cents cashToday)
{
    // Counted in rows, since rounding can end a schedule before its term.
    const std::size_t months = std::max(current.rows.size(), moved.rows.size());
    // An empty optional stands for a loan that has ended, and counts below as no instalment, no
    // fee and no balance.
    const auto row = [](const Schedule& schedule, std::size_t k) {
        return k < schedule.rows.size() ? std::optional(schedule.rows[k]) : std::nullopt;
    };
    Cents saved = 0;
    std::size_t lastBehind = 0;
    std::size_t lastBehindInCash = 0;
    for (std::size_t k = 0; k < months; ++k) {
        const auto now = row(current, k);
        const auto next = row(moved, k);
        saved += (now ? now->instalment : 0) - (next ? next->instalment + monthlyFee : 0);
        // Positive once the new loan owes less than the current one, which brings the counted
        // month forward.
        const Cents balances = (now ? now->closing : 0) - (next ? next->closing : 0);
        if (saved - cashToday + balances < 0) {
            lastBehind = k + 1;
        }
        // Overwritten at each month still behind, so a later dip moves the break-even later;
        // exactly 0 counts as paid. With 1,200.00 paid today and 82.07 saved a month, month 14
        // stands at 1,148.98 and is behind, month 15 at 1,231.05 is not: the answer is 15.
        if (saved - cashToday < 0) {
            lastBehindInCash = k + 1;
        }
    }
    // A last of 0, never behind, gives month 1.
    const auto monthAfter = [months](std::size_t last) {
        return last == months ? std::nullopt : std::optional(static_cast<int>(last) + 1);
    };
    return {monthAfter(lastBehind), monthAfter(lastBehindInCash)};
}

} // namespace

std::variant<LoanTransfer, TransferRefusal> loanTransfer(const CurrentLoan& current,
                                                         const TransferOffer& offer)
{
    check(current, offer);
    // Rounded before the test, so a balance of 0.004 is no balance; the fee and the share are then
    // taken from these cents.
    const Cents balance = roundedCents(current.balance * 100);
    if (balance == 0) {
        detail::fail(name, FailureKind::NoResult, "no balance");
    }
    const Cents fee = roundedCents(static_cast<double>(balance) * current.earlyRepaymentFee);
    const Cents costs =
        roundedCents(offer.fixedCosts * 100 + static_cast<double>(balance) * offer.costsShare);
    const Cents upFront = fee + costs;
    // Returned as a refusal before loanCost, which would throw when nothing is left to receive.
    // Financed costs cannot get there: what is lent less the costs is the balance.
    if (!offer.costsFinanced && upFront >= balance) {
        return TransferRefusal::CostsReachBalance;
    }
    const Cents lent = offer.costsFinanced ? balance + upFront : balance;
    if (lent > maxCents) {
        return TransferRefusal::AboveLargestAmount;
    }
    const Cents cashToday = offer.costsFinanced ? 0 : upFront;

    const LoanOffer staying{euros(balance), current.rate, current.levy, current.monthsLeft, 0, 0, 0};
    // What the borrower has of the new loan is the balance less the cash today either way: the new loan
    // pays the fee and the costs from what it lends.
    const LoanOffer moving{euros(lent),    offer.rate, offer.levy,      offer.months,
                           euros(upFront), 0,          offer.monthlyFee};
    // Differs from moving only in leaving out the early-repayment fee, which the current loan
    // causes, not the offer.
    const LoanOffer own{euros(lent), offer.rate, offer.levy, offer.months, euros(costs), 0, offer.monthlyFee};
    // loanCost checks each offer's rate, levy and term, so these calls come before the schedules
    // are built.
    const LoanCost stayingCost = loanCost(staying);
    const LoanCost movingCost = loanCost(moving);
    const double offerAprc = loanCost(own).aprc;

    // LoanCost carries no rows, and the break-even needs them month by month.
    const Schedule currentSchedule = amortisationSchedule(chargedLoan(staying));
    const Schedule movedSchedule = amortisationSchedule(chargedLoan(moving));
    // Taken back out of loanCost's payment, so that the fee has the same rounding to the cent
    // there and here.
    const Cents monthlyFee = movingCost.monthlyPayment - movingCost.instalment;
    const Cents monthlyFees = monthlyFee * static_cast<Cents>(movedSchedule.rows.size());
    const TransferSide stayingSide{balance,
                                   stayingCost.instalment,
                                   stayingCost.lastInstalment,
                                   stayingCost.interest,
                                   0,
                                   currentSchedule.totals.instalments,
                                   stayingCost.aprc};
    // The costs show upFront either way, but the total adds only cashToday: financed costs are
    // already repaid within the instalments and would count twice.
    const TransferSide movingSide{lent,
                                  movingCost.instalment,
                                  movingCost.lastInstalment,
                                  movingCost.interest,
                                  upFront + monthlyFees,
                                  movedSchedule.totals.instalments + monthlyFees + cashToday,
                                  movingCost.aprc};
    const BreakEvens months = breakEvens(currentSchedule, movedSchedule, monthlyFee, cashToday);
    // Both balances end at 0, so the net saving equals the last month's savings less the cash
    // today, and both break-even months are empty exactly when it is negative.
    return LoanTransfer{fee,
                        costs,
                        cashToday,
                        stayingSide,
                        movingSide,
                        offerAprc,
                        stayingSide.totalPaid - movingSide.totalPaid,
                        months.counted,
                        months.cash};
}

} // namespace finance
