#pragma once

#include "runtime/finance/day_count.h"

// A term deposit's interest before and after the tax withheld on it.
//
// Conventions:
// - The gross interest of a span is simple interest, rounded to the cent: capital × rate / 100 × the
//   part of a year (months / 12, or days / the year of a day basis, as interestBetween counts them).
// - The tax is withheld from the rounded gross and rounded by itself: round(gross × tax / 100), so that
//   a gross of 0.10 at 15 % pays 0.02 of tax, 33.33 pays 5.00, 0.03 pays 0.00.
// - Credited monthly, each month's gross is round(balance × rate / 12 / 100) on the balance the month
//   starts with, its tax is withheld from it alone, and the net interest joins the balance.
// - Rates are yearly, in percent (2 is 2 %); amounts are in currency units as typed, taken to the cent.
//
// Throws runtime::Failure:
// - InvalidOperation for a capital or a rate as interestBetween refuses them, a tax that is not finite
//   or lies outside 0..100, months that are not whole or lie outside 0..3,600 (the months of the span of
//   the run time's dates, runtime::monthsOfDates), and dates as interestBetween refuses them;
// - Overflow for an amount above 100,000,000,000.00.
namespace finance {

struct Deposit {
    double capital;
    double ratePercent; // gross, yearly
    double taxPercent;  // withheld from the interest
};

struct DepositInterest {
    Cents gross;
    Cents tax;
    Cents net;    // gross less tax
    Cents amount; // what the account holds at maturity: the capital plus the net interest
};

enum class Crediting {
    AtMaturity,
    MonthlyCompounded, // the net interest of each month earns interest from the next one on
};

// 10,000 at 2 % for 12 months, tax 15 %: gross 200.00, tax 30.00, net 170.00, amount 10,170.00.
// 50,000 at 1.5 % for 12 months credited monthly: gross 754.40, tax 113.18, amount 50,641.22.
DepositInterest depositOverMonths(const Deposit& deposit, double months, Crediting crediting);

// Paid at maturity. 25,000 at 2.1 % from 01/03/2025 to 01/06/2025 (92 days), tax 15 %: gross 134.17,
// tax 20.13, net 114.04 on Actual360; 132.33, 19.85, 112.48 on Actual365.
DepositInterest depositBetween(const Deposit& deposit, Date from, Date to, DayBasis basis);

// The tax withheld from a gross interest.
Cents taxOn(Cents gross, double taxPercent);

// The yearly rate after tax of a deposit paid at maturity: rate × (1 − tax / 100); 2 % at 15 % is 1.7 %.
double netRatePercent(double ratePercent, double taxPercent);

} // namespace finance
