#pragma once

#include "runtime/finance/calendar.h"
#include "runtime/finance/schedule.h"

#include <vector>

// A schedule on the calendar: the day each row falls due, and the rows added up year by year, as
// statements and tax papers give them.
//
// - A loan pays f instalments a year (12, 4, 2 or 1), one every 12 / f months. Row k falls due k
//   periods after the disbursement date, counted from that date (never from the row before) and
//   clamped to the month's last day: from 31/01/2024 monthly, rows 1-3 fall due 29/02, 31/03 and
//   30/04/2024, row 13 on 28/02/2025; from 30/04/2025 every row falls on the 30th.
// - A year's totals are the count of its rows, the sums of their instalments, interest, principal
//   and prepayments, and the balance its last row leaves. Loan years take rows 1 to f, f + 1 to 2f
//   and so on; calendar years take the rows whose due dates lie in them, so the first and the last
//   may be short. Either way the years add up to the schedule's totals to the cent. 180,000.00 at
//   4.25 % a year paid monthly over 360, disbursed 15/03/2025: 31 calendar years, 2025 with 9 rows and
//   interest 5,705.63, 2055 with 3 rows.
//
// Throws runtime::Failure:
// - InvalidOperation for instalments a year other than 12, 4, 2 or 1, a disbursement date that does
//   not exist, or fewer due dates than rows;
// - NoResult for a term of no periods, a disbursement date outside 1900 to 2199, or a last due date
//   after 2199.
namespace finance {

struct YearTotals {
    int year; // the loan year, 1 for the first, or the calendar year
    int rows;
    ScheduleTotals totals;
    Cents closing; // the balance at the year's end
};

// The due date of each period of a term of so many periods: the rows of a schedule that prepayments
// shortened take the first of them. dueDates(31/01/2025, 4, 40): 30/04/2025, 31/07/2025, ..., 31/01/2035.
std::vector<Date> dueDates(Date disbursement, int instalmentsAYear, int periods);

// The most periods of a loan disbursed on a date of the span whose last due date falls by 31/12/2199, 0
// when not even the first does: from 01/01/2190 monthly, 119 (the last on 01/12/2199); from 15/12/2199, 0.
int mostPeriodsFrom(Date disbursement, int instalmentsAYear);

// The totals of each loan year. For 180,000.00 at 4.25 % a year paid monthly over 360: year 1 pays
// 10,625.88, interest 7,591.36, principal 3,034.52, and leaves 176,965.48.
std::vector<YearTotals> loanYearTotals(const Schedule& schedule, int instalmentsAYear);

// The totals of each calendar year of the rows' due dates, dueDates() of the schedule's loan.
std::vector<YearTotals> calendarYearTotals(const Schedule& schedule, const std::vector<Date>& dueDates);

} // namespace finance
