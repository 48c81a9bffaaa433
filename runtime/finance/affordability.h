#pragma once

#include "runtime/finance/cents.h"

#include <cstdint>
#include <optional>

// How much a household can borrow against a home: the largest loan whose instalment fits the share of
// its income that instalments may take, and that stays within a share of the home's value, with the
// instalment it would pay if the rate rose.
//
// Conventions:
// - The room for a new instalment is round(income × cap / 12) − round(other instalments), in cents.
// - By income: the present value of the room at (rate + levy) / 12 over the months, taken down to whole
//   euros, and lower still while the instalment of that amount, rounded, exceeds the room. By value:
//   the value × the share of it that may be lent, down to whole euros. The loan is the lower of the two;
//   the value binds only where it is lower, the income where they are equal. A room too small for a euro
//   lends 0, with no instalment.
// - The instalment is the one of the loan's schedule (schedule.h) at (rate + levy) / 12; the stress
//   instalment the one at (rate + levy + stress) / 12. Each share of income is (instalment + other
//   instalments) × 12 / income in hundredths of a percent, halves up.
// - Rates, levy, stress and caps are fractions (0.035 is 3.50 %, 0.5 is 50 %); money is in currency
//   units as typed, rounded to the cent.
//
// Throws runtime::Failure:
// - InvalidOperation for an input that is not finite, a negative one, a cap or share of value outside
//   0 (excluded) to 1, a term that is not 1 to 600 whole months, a levy above 10 %, a rate and levy above
//   100 % together, a stress above 10 points, or a property value of 0 or less;
// - NoResult for an income of less than a cent;
// - Overflow for an income, other instalments or value above 100,000,000,000.00, or a loan above it.
namespace finance {

// What the Bank of Greece lets instalments take of the income, and a loan take of the home's value.
struct LendingCaps {
    double instalments;
    double loanToValue;
};

inline constexpr LendingCaps firstHomeCaps{0.50, 0.90};
inline constexpr LendingCaps otherHomeCaps{0.40, 0.80};
inline constexpr double highestStress = 0.10;

struct BorrowingRequest {
    double income;               // a year, after tax and contributions
    double otherInstalments;     // a month, of the loans already paid
    double instalmentCap;        // of the income
    double loanToValue;          // of the value
    std::optional<double> value; // of the home; none for a loan not secured on one
    double rate;                 // nominal, a year
    double levy;                 // added to the rate, a year
    double months;
    double stress; // added to rate and levy
};

enum class BindingLimit {
    Income,
    Value,
};

struct LargestLoan {
    Cents byIncome;
    std::optional<Cents> byValue;
    Cents loan; // whole euros
    BindingLimit limit;
    std::optional<Cents> ownFunds; // the value less the loan
    Cents instalment;
    std::int64_t shareBasisPoints; // 3282 is 32.82 % of the income
    Cents stressInstalment;
    std::int64_t stressShareBasisPoints;
};

struct Affordability {
    Cents room;                      // below 0 when the other instalments pass the cap
    std::optional<LargestLoan> loan; // none when there is no room
};

// 30,000.00 a year for a first home of 200,000.00 at 3.50 % + 0.12 % over 360 months with a stress of 2
// points: room 1,250.00, 274,261 by income, 180,000 by value, which binds; instalment 820.39, 32.82 %;
// stress 1,035.61, 41.42 %.
Affordability largestLoan(const BorrowingRequest& request);

} // namespace finance
