#pragma once

#include "runtime/finance/cents.h"

#include <vector>

// The amortisation schedule of a loan: every instalment split into interest and principal, with
// prepayments, in whole cents so that nothing drifts over the longest term.
//
// Conventions:
// - Money is held in whole cents (64-bit integers). A figure is rounded to the cent with halves away
//   from zero; a figure short of a half by at most 1e-15 of its size counts as the half, since it is the
//   binary image of a decimal figure: 10.00 at 0.35 % is 3.5 cents of interest, which the rate
//   0.35 / 100 gives as 3.4999999999999996.
// - The instalment is Pmt(rate, periods, -amount), rounded.
// - Each period's interest is the balance it starts with times the rate, rounded; the instalment pays
//   the interest first and the rest of it is principal. At rate 0 there is no interest, and the
//   principal parts are equal (the last one takes the cents that do not divide).
// - The last row pays what is left: its instalment is the balance it starts with plus its interest, so
//   the principal and prepayment columns add up to the amount exactly. It is the row of the last period
//   of the term, or the first row whose balance plus interest is at most the instalment.
// - Prepayments: an extra amount every period from a chosen period on, and one-off amounts at chosen
//   periods. In each period the instalment comes first, then the prepayment (the extra amount and the
//   one-off of that period together), which never exceeds what is left. The extra amount keeps the
//   instalment and shortens the term; each one-off either does the same or lowers the instalment: from
//   the next period on it is Pmt of what is left over the periods left of the term, and the term stays.
// - Amounts are given in currency units as typed and rounded to the cent; the rate is a fraction per
//   period (0.005 is 0.5 %), as for the functions of finance.h; periods are whole numbers.
//
// Throws runtime::Failure:
// - InvalidOperation for an input that is not finite or is negative, a period that is not whole, or two
//   one-offs at one period;
// - NoResult for an amount below half a cent, a term of 0 periods, or a prepayment period outside the
//   term;
// - Overflow for a term above 32,767 periods, or an amount or instalment above 100,000,000,000.00 (up to
//   there a balance times a rate is formed in a double to far less than a cent).
namespace finance {

struct Loan {
    double amount;
    double rate;
    double periods;
};

enum class PrepaymentEffect {
    ShortenTerm,     // the instalment stays and the loan ends sooner
    LowerInstalment, // the term stays and the instalment is recomputed
};

struct OneOffPrepayment {
    double period; // made in this period, after its instalment
    double amount;
    PrepaymentEffect effect;
};

struct Prepayments {
    double extra = 0; // paid every period from extraFrom on; shortens the term
    double extraFrom = 1;
    std::vector<OneOffPrepayment> oneOffs;
};

struct ScheduleRow {
    int period; // 1 for the first
    Cents opening;
    Cents instalment;
    Cents interest;
    Cents principal;
    Cents prepayment;
    Cents closing;
};

struct ScheduleTotals {
    Cents instalments;
    Cents interest;
    Cents principal;
    Cents prepayments;
};

struct Schedule {
    Cents instalment; // the one the loan starts with
    std::vector<ScheduleRow> rows;
    ScheduleTotals totals;
};

// Every row of the loan with its prepayments, and their totals. What the prepayments change is this
// schedule against that of the same loan without them (fewer rows, less interest).
// amortisationSchedule({150000, 0.005, 360}): instalment 899.33, 360 rows, interest 173,754.89.
Schedule amortisationSchedule(const Loan& loan, const Prepayments& prepayments = {});

} // namespace finance
