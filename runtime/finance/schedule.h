#pragma once

#include "runtime/finance/cents.h"

#include <vector>

// The amortisation schedule of a loan: every instalment split into interest and principal, with
// prepayments and the repayment plan of its contract, in whole cents so that nothing drifts over the
// longest term. Its due dates and yearly totals are in schedule_dates.h.
//
// Conventions:
// - Money is held in whole cents (64-bit integers). A figure is rounded to the cent with halves away
//   from zero; a figure short of a half by at most 1e-15 of its size counts as the half, since it is the
//   binary image of a decimal figure: 10.00 at 0.35 % is 3.5 cents of interest, which the rate
//   0.35 / 100 gives as 3.4999999999999996.
// - The instalment is Pmt(rate, periods, -amount), rounded.
// - Each period's interest is the balance it starts with times the rate, rounded; the instalment pays
//   the interest first and the rest of it is principal. At rate 0 there is no interest, and the
//   principal parts are equal, rounded down to the cent, the last taking the rest, so that the loan ends
//   at its term: 1,000.00 over 600 pays 599 rows of 1.66 and a last of 5.66.
// - The last row pays what is left: its instalment is the balance it starts with plus its interest, so
//   the principal and prepayment columns add up to the amount exactly. It is the row of the last period
//   of the term, or the first row whose balance plus interest is at most the instalment.
// - Prepayments: an extra amount every period from a chosen period on, and one-off amounts at chosen
//   periods. In each period the instalment comes first, then the prepayment (the extra amount and the
//   one-off of that period together), which never exceeds what is left. The extra amount keeps the
//   instalment and shortens the term; each one-off either does the same or lowers the instalment: from
//   the next period on it is Pmt of what is left over the periods left of the plan (below), whose end
//   stays.
// - Amounts are given in currency units as typed and rounded to the cent; the rate is a fraction per
//   period (0.005 is 0.5 %), as for the functions of finance.h; periods are whole numbers. A contract's
//   yearly nominal rate is a rate per period once divided by the instalments a year: 4.25 % a year paid
//   monthly is 0.0425 / 12.
//
// The repayment plan (RepaymentPlan, whose defaults are the plan above) states the rest of a contract:
// - Equal principal: every row repays round(amount / n) and pays its interest on top, so the
//   instalments fall; the last row takes what is left. A one-off that lowers the instalment recomputes
//   the principal part as round(balance left / periods left). 12,000.00 at 0.5 % over 12: first
//   1,060.00 (60.00 + 1,000.00), last 1,005.00, interest 390.00.
// - Rate changes: from period k (2 to n) on, a new rate per period, and the instalment becomes
//   round(Pmt(new rate, periods left of the plan, -balance k opens with, B)), at k = g + 1 after a grace
//   too: the plan's end stays, as after a one-off that lowers the instalment, and an extra amount every
//   period still shortens the term. 150,000.00 at 0.5 % over 360, 0.6 % from period 61: row 61 pays
//   1,004.41 (interest 837.49), the last 1,005.11.
// - The plan a change of it keeps (a rate change, or a one-off that lowers the instalment) ends at the
//   term's last period, or, once a one-off has shortened the term, at the last row the schedule had
//   before the change: its rows continued at the instalment and rate then in force, without further
//   prepayment. The row at that end pays what is left, so the loan never runs past the end it was
//   given, and the schedule names it (keptEnd). 180,000.00 at 4.25 % a year over 360 monthly, 10,000.00
//   shortening the term at 18 and 3.50 % from 61: the plan ends at 325, rows 61 to 324 pay 823.53, the
//   last 822.01, interest 101,363.33 (without the one-off, 818.29 from 61 to the 360th, interest
//   118,615.96). 100,000.00 at 5 % a year over 24 with 6 of grace and 20,000.00 shortening at 3 pays
//   5,778.05 from 7 and ends at 21; 7 % from 7 pays 5,585.60 to row 21, and 7 % from 8 pays 5,778.05
//   then 5,561.30 to row 21, without a jump.
// - Grace: the first g rows (g below n) pay their interest only; then the instalment is
//   round(Pmt(rate, n - g, -amount)). 100,000.00 at 0.4 % over 120 with 12 of grace: rows 1-12 pay
//   400.00, then 1,142.10, the last 1,142.57.
// - Balance at maturity (a balloon): B, at most the amount, is left for the last row, which pays it
//   with its instalment: the instalment is round(Pmt(rate, n - g, -amount, B)), and the last row pays
//   what is left as ever. 30,000.00 at 0.6 % over 48 with 10,000.00 left: 540.78, the last 10,540.92.
// - Together: equal principal after a grace repays round(amount / (n - g)); equal principal keeps its
//   principal part through a rate change and takes the new rate's interest; a rate change or a one-off
//   that lowers the instalment leaves the balloon in place, Pmt(..., -balance, B). A rate change inside
//   the grace changes its interest, and the instalment after the grace is that of the rate then in
//   force (the grace rule, planned on the amount). A one-off in the grace that lowers the instalment lowers
//   the one after the grace, planned on the balance it leaves; other prepayments in the grace keep it and
//   shorten the term. Where prepayments leave less than the balloon, a row never pays less than its interest:
//   the rows pay interest only until the last pays what is left. Equal principal with a balloon is refused.
//
// Throws runtime::Failure:
// - InvalidOperation for an input that is not finite or is negative, a period that is not whole, two
//   one-offs or two rate changes at one period, or equal principal with a balloon;
// - NoResult for an amount below half a cent, a term of 0 periods, a prepayment period outside the
//   term, a rate change before period 2 or after the term, a grace of the whole term or more, or a
//   balloon above the amount;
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

enum class Repayment {
    EqualInstalments, // one instalment, its principal part growing as the interest falls
    EqualPrincipal,   // one principal part, the instalment falling with the interest
};

struct RateChange {
    double period; // the first period at the new rate
    double rate;   // per period
};

struct RepaymentPlan {
    Repayment repayment = Repayment::EqualInstalments;
    double grace = 0;   // the first periods pay interest only
    double balloon = 0; // the balance left for the last row
    std::vector<RateChange> rateChanges = {};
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

    friend bool operator==(const ScheduleTotals&, const ScheduleTotals&) = default;
};

// Adds a row's instalment, interest, principal and prepayment to the totals.
void addRow(ScheduleTotals& totals, const ScheduleRow& row);

// From its period on, every row but the last pays this instalment (under equal principal, repays this
// principal part), until the next step.
struct InstalmentStep {
    int period;
    Cents amount;

    friend bool operator==(const InstalmentStep&, const InstalmentStep&) = default;
};

struct Schedule {
    Cents instalment; // the one the loan starts with after its grace, planned on the whole amount
    std::vector<ScheduleRow> rows;
    ScheduleTotals totals;
    // Where the rows' level was set: the first row after the grace, then the row after each one-off
    // that lowers the instalment and, under equal instalments, each rate change. The amount is what that
    // row pays (its interest alone where prepayments leave less than the balance at maturity). The last
    // row pays what is left and starts no step but the first; prepayments that end the loan within its
    // grace leave none.
    std::vector<InstalmentStep> steps;
    // The end of a term shortened by a one-off that the last change of plan after it kept; 0 when none.
    int keptEnd = 0;
};

// Every row of the loan with its prepayments under its plan, and their totals. What the prepayments
// change is this schedule against that of the same loan and plan without them (fewer rows, less
// interest). amortisationSchedule({150000, 0.005, 360}): instalment 899.33, 360 rows, interest
// 173,754.89; amortisationSchedule({150000, 0.005, 360}, {}, {.repayment = Repayment::EqualPrincipal}):
// first 1,166.67, last 417.55, interest 135,373.95.
Schedule
amortisationSchedule(const Loan& loan, const Prepayments& prepayments = {}, const RepaymentPlan& plan = {});

} // namespace finance
