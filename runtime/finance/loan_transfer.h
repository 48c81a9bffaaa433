#pragma once

#include "runtime/finance/cents.h"

#include <optional>
#include <variant>

// Keeping a loan or moving it to another bank: both schedules from the balance today, what moving costs,
// what it saves month by month and in all, the month from which it has paid, and the annual percentage
// rate of charge (ΣΕΠΠΕ) of staying and of moving.
//
// Conventions:
// - The current loan is the schedule of the balance at (rate + levy) / 12 over the months left; the new
//   loan that of its amount at its own (rate + levy) / 12 over its months, with its monthly fee on top of
//   every instalment (loan_cost.h).
// - The early-repayment fee is round(balance × fee), the moving costs round(fixed + balance × share). Paid
//   today, they are the cash today and the new loan lends the balance; added to the new loan, it lends the
//   balance, the fee and the costs, and nothing is paid today.
// - Month k saves what the current loan pays in it less what the new one pays with its fee; a loan that
//   has ended pays 0. The net saving is all the current loan pays less all the new one pays with its fees
//   and the cash today.
// - The break-even month is the month after the last k at which the savings up to k, less the cash today,
//   plus the current loan's balance after k less the new one's, fall below 0: from then on moving has paid
//   even if both loans were repaid that month. The cash break-even leaves the balances out. Either is month
//   1 when no month falls below 0, and none when the last month still does (a net saving below 0).
// - ΣΕΠΠΕ of staying: the balance received, the current instalments paid. Of moving: the balance less the
//   cash today received, the new instalments with the fee paid. The offer's own: its amount less the moving
//   costs received, the same payments. Each is (1 + m)^12 - 1 for the monthly rate m of loan_cost.h.
// - Rates, levies, the fee and the share are fractions (0.045 is 4.50 %); money is in currency units as
//   typed, rounded to the cent; the figures are in cents.
//
// Throws runtime::Failure as loanCost does for each loan's rate, levy and term; InvalidOperation for an
// input that is not finite or is negative, a fee above 10 % or a share of 100 % or more; NoResult for no
// balance; Overflow for a balance or costs above 100,000,000,000.00.
namespace finance {

inline constexpr double highestEarlyRepaymentFee = 0.10;

struct CurrentLoan {
    double balance; // today
    double rate;    // nominal, a year
    double levy;    // added to the rate, a year
    double monthsLeft;
    double earlyRepaymentFee; // of the balance
};

struct TransferOffer {
    double rate;
    double levy;
    double months;
    double fixedCosts;
    double costsShare; // of the balance
    double monthlyFee;
    bool costsFinanced; // added to the new loan, or paid today
};

// Why a transfer has nothing to compare.
enum class TransferRefusal {
    CostsReachBalance,  // paid today, the fee and costs are at least the balance
    AboveLargestAmount, // added to the new loan, it lends more than 100,000,000,000.00
};

// One column of the comparison.
struct TransferSide {
    Cents amount; // lent: the balance, or the new loan with its costs
    Cents instalment;
    Cents lastInstalment;
    Cents interest;
    Cents costs;     // the fee, the costs and the monthly fees; none for staying
    Cents totalPaid; // instalments, monthly fees and the cash today
    double aprc;     // a year, as a fraction
};

struct LoanTransfer {
    Cents earlyRepaymentFee;
    Cents movingCosts;
    Cents cashToday;
    TransferSide staying;
    TransferSide moving;
    double offerAprc; // the new loan's own, its costs alone
    Cents netSaving;
    std::optional<int> breakEven; // the month, none when moving never pays
    std::optional<int> cashBreakEven;
};

// 120,000.00 today over 240 months at 4.50 % + 0.12 %, moved to 3.20 % + 0.12 % with 1,200.00 of costs
// paid today: 766.97 against 684.90, net saving 18,497.43, paid from month 10 (month 15 in cash), ΣΕΠΠΕ
// 4.72 % against 3.49 %.
std::variant<LoanTransfer, TransferRefusal> loanTransfer(const CurrentLoan& current,
                                                         const TransferOffer& offer);

} // namespace finance
