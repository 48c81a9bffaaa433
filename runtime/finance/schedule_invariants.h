#pragma once

#include "runtime/finance/schedule.h"
#include "runtime/finance/schedule_dates.h"

#include <vector>

// What every schedule keeps, whatever its loan, stated once for the unit tests and the finance fuzzer
// to check. Each function gives the first invariant broken, in words, or nullptr when all hold.
namespace finance {

// The schedule of a loan under a plan, with any prepayments:
// - a row for some of the term's periods and no more, numbered from 1, each opening with the balance
//   the one before left (the first with the amount), no part negative or beyond the largest amount, the
//   starting instalment within range;
// - each instalment its interest and principal, each row leaving what it did not repay, no principal
//   repaid within the grace;
// - the loan paid off in its last row and nowhere before, the totals the columns' sums, the principal
//   and prepayments together the amount;
// - the steps of the instalment in order, the first on the first row after the grace, each on a row
//   after the grace and only the first on the last row, and none only when the loan ends within its
//   grace; the row of each step, unless the last, pays its amount, and no row but the last pays more
//   than the step in force (under equal principal, each repays the step's part exactly).
const char* brokenInvariant(const Schedule& schedule, const Loan& loan, const RepaymentPlan& plan);

// The years of a schedule: consecutive, each with one to a year's instalments and leaving the balance
// its last row leaves, taking every row once and adding up to the schedule's totals.
const char*
brokenInvariant(const std::vector<YearTotals>& years, const Schedule& schedule, int instalmentsAYear);

} // namespace finance
