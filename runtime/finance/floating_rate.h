#pragma once

#include "runtime/finance/schedule.h"

#include <optional>
#include <vector>

// A floating-rate loan as Greek contracts run it: a base rate (such as a three-month interbank rate)
// plus the bank's margin plus the levy, reset at fixed intervals, with a fixed rate at the start and a
// floor on the base at will.
//
// Conventions:
// - Rates are fractions a year (0.021 is 2.10 %); the schedule charges a twelfth of the rate in force a
//   month, as amortisationSchedule of the amount over the months with each change of rate as a rate
//   change, its rules for rounding and the last row included.
// - Instalments 1 to F (the fixed months) are charged the fixed rate plus the levy. Resets fall on
//   F + 1, F + 1 + f, F + 1 + 2f, … for a reset every f months (from 1 when F is 0). At a reset the base
//   is the path's value in force (its last value from an instalment up to the reset's, today's before
//   its first), plus the scenario's shift, then floored at 0 when the floor holds; the rate is base plus
//   margin plus levy until the next reset. A value of the path between resets waits for the next one; a
//   reset at the rate in force changes nothing.
// - The loan with its base held, and its rate of charge, assume the base at today's value without the
//   path and the shift (floored as the contract says), as the law on credit agreements does for a
//   floating rate; the rate of charge counts the instalments alone (no fees): 150,000.00 over 300
//   months at 2.10 % + 2.00 % + 0.12 % gives 4.30 % whatever the path or the scenario.
//
// Throws runtime::Failure: InvalidOperation for an input that is not finite, fixed months or a path's
// instalment that are not whole, a reset other than 1, 3, 6 or 12 months, fixed months not below the
// term, or (floatingSchedule) a rate that turns negative; Overflow for a term above the longest
// (runtime::longestTerm months); and what amortisationSchedule throws for the loan.
namespace finance {

// From this instalment on, the base has this value.
struct BaseValue {
    double period;
    double base;
};

struct FloatingLoan {
    double amount;
    double months;
    double baseToday;
    double margin;
    double levy;
    double resetEvery; // months
    double fixedMonths = 0;
    double fixedRate = 0; // before the levy
    bool floorAtZero = false;
    std::vector<BaseValue> path = {};
    double shift = 0; // added to every base value, today's included
};

// From a reset on, the base (shifted and floored) and the rate it makes.
struct RateReset {
    int period;
    double base;
    double rate;
};

// The rate the loan starts with, and every reset from instalment 2 on that changes it.
struct FloatingRates {
    double start;
    std::vector<RateReset> changes;
    int negativeAt; // the first reset whose rate is below 0, which no schedule takes; 0 when none
};

FloatingRates floatingRates(const FloatingLoan& loan);

// The loan with its base held at today's value, without the path and the scenario's shift (floored as
// the contract says): its schedule and its rate of charge.
struct HeldBase {
    Schedule schedule;
    double rateOfCharge;
};

// The loan's schedule over its rates, and the loan with its base held, none where today's base without
// the shift makes a rate below 0.
struct FloatingSchedule {
    FloatingRates rates;
    Schedule schedule;
    std::optional<HeldBase> heldBase;
};

// floatingSchedule({150000, 300, 0.021, 0.02, 0.0012, 3, 0, 0, false, {{13, 0.026}, {25, 0.031}}}):
// 810.09, from 13 at 4.72 % 851.21, from 25 at 5.22 % 892.01, the last 890.30, interest 116,128.65,
// rate of charge 4.30 %.
FloatingSchedule floatingSchedule(const FloatingLoan& loan);

// The loan's schedule at these rates: a twelfth of each a month.
Loan floatingLoanAt(const FloatingLoan& loan, const FloatingRates& rates);
RepaymentPlan floatingPlan(const FloatingRates& rates);

} // namespace finance
