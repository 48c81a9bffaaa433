#pragma once

#include "runtime/finance/schedule.h"

#include <span>

// What a loan costs in all, and its annual percentage rate of charge (ΣΕΠΠΕ): the one rate that makes
// what the borrower receives worth what he pays, instalments and fees together.
//
// Conventions:
// - The bank charges the nominal yearly rate plus the levy, a twelfth of it a month: the schedule is
//   amortisationSchedule of the amount at (rate + levy) / 12 over the months, in cents, its last row
//   paying what is left.
// - The schedule follows the offer's plan: equal instalments or equal principal, a grace of interest
//   only, a balance at maturity, each as amortisationSchedule takes it and refuses it.
// - Month 0 the borrower receives the amount less the fees up front (the fixed fee plus the share of
//   the amount, rounded to the cent once); month k he pays its instalment plus the monthly fee, and the
//   yearly fee with instalments 1, 13, 25, ...
// - The monthly rate m solves the sum of flow_k (1+m)^-k = 0. The flows change sign once, so it has one
//   root, at m >= 0 since he pays back at least what he received; it is bracketed, then polished by
//   Newton's method kept inside the bracket. The yearly figure is (1+m)^12 - 1, twelve equal months.
// - Rates and the share are fractions (0.099 is 9.90 %); money is in currency units as typed, rounded to
//   the cent; the figures are in cents.
//
// Throws runtime::Failure:
// - InvalidOperation for an input that is not finite or is negative, a term that is not whole or
//   outside 1..600 months, a levy above 10 %, a rate and levy above 100 % together, or equal principal
//   with a balance at maturity, or a plan with rate changes;
// - NoResult for fees up front of at least the amount (nothing is lent), for no amount, a grace of the
//   whole term or more, or a balance at maturity above the amount;
// - Overflow for an amount above 100,000,000,000.00, or a rate of charge beyond a double.
namespace finance {

struct LoanOffer {
    double amount;
    double rate;             // nominal, a year
    double levy;             // added to the rate, a year
    double months;           // the term
    double feeUpFront;       // fixed, paid from the amount lent
    double shareUpFront;     // of the amount, paid from it too
    double monthlyFee;       // with every instalment
    double yearlyFee = 0;    // with instalments 1, 13, 25, ...
    RepaymentPlan plan = {}; // one rate through the term: no rate changes
};

struct LoanCost {
    Cents graceInstalment; // interest only, paid through the grace; 0 without one
    Cents instalment;      // the first after the grace: under equal principal the highest
    Cents lastInstalment;  // what is left, with its interest
    Cents monthlyPayment;  // the instalment and the monthly fee
    Cents interest;
    Cents fees;         // up front, every month and every year
    Cents costOfCredit; // interest and fees: what is paid beyond the amount
    Cents totalPayable; // instalments and fees
    double aprc;        // a year, as a fraction: 0.1199 is 11.99 %
};

inline constexpr int longestLoanMonths = 600;
inline constexpr double highestLevy = 0.10;
inline constexpr double highestRateAndLevy = 1.0;

// The costs of the offer. loanCost({15000, 0.099, 0.006, 60, 150, 0.01, 0}): instalment 322.41, the last
// 322.25, interest 4,344.44, fees 300.00, ΣΕΠΠΕ 11.993 %. With 6 months of grace they pay 131.25, then
// 349.74, the last 349.96, interest 4,673.68, ΣΕΠΠΕ 11.925 %.
LoanCost loanCost(const LoanOffer& offer);

// The fees of the offer paid with the instalment of a month (1 for the first): the monthly fee, and the
// yearly fee with instalments 1, 13, 25, ...
Cents feesDueWith(const LoanOffer& offer, int month);

// The fees of the offer over so many months: up front, and with every instalment.
Cents feesOver(const LoanOffer& offer, std::size_t months);

// The yearly rate the bank charges: the nominal rate plus the levy.
double chargedRate(const LoanOffer& offer);

// Whether the rate and the levy are at most highestRateAndLevy together: 98.18 % and 1.82 % are 100 %,
// although their sum as fractions passes 1 in its last bit.
bool chargedRateAllowed(const LoanOffer& offer);

// Whether the fees up front, the fixed fee and the share of the amount rounded to the cent once, stay
// below the amount in cents, so that something is lent: 99.996 of fees on 100.00 round to all of it.
bool feesLeaveALoan(const LoanOffer& offer);

// The yearly rate, as a fraction, at which the payments of months 1, 2, … are worth what the borrower
// received in month 0, twelve equal months making a year, as loanCost's rate of charge: 0 when they pay
// back no more than he received. Figures in cents.
double yearlyRateOfCharge(double received, std::span<const double> paid);

// The schedule the bank charges the offer by: its amount at a twelfth of the charged rate a month.
Loan chargedLoan(const LoanOffer& offer);

namespace detail {

// What every loan charged at (rate + levy) / 12 a month checks: a whole term of 1 to 600 months, a levy
// of at most 10 %, and rate and levy of at most 100 % together (the caller refuses a negative input).
void requireChargedTerms(const char* function, const LoanOffer& offer);

} // namespace detail

} // namespace finance
