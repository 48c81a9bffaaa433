// A schedule on the calendar: due dates and yearly totals.

#include "runtime/finance/schedule_dates.h"

#include "runtime/finance/growth.h"
#include "runtime/limits.h"

#include <algorithm>
#include <string>

namespace finance {

using runtime::FailureKind;

namespace {

// The three public functions that take the figure call this before anything else, each passing its
// own name to fail. Every accepted value divides 12, so 12 / instalmentsAYear is later a whole
// number of months and never a division by zero.
void requireInstalmentsAYear(const char* function, int instalmentsAYear)
{
    if (instalmentsAYear != 12 && instalmentsAYear != 4 && instalmentsAYear != 2 && instalmentsAYear != 1) {
        detail::fail(function, FailureKind::InvalidOperation, "instalments a year other than 12, 4, 2 or 1");
    }
}

// Rows gathered into years, in order: each row's year is given by yearOf(its index).
template <typename YearOf> std::vector<YearTotals> totalsByYear(const Schedule& schedule, YearOf yearOf)
{
    std::vector<YearTotals> years;
    for (std::size_t k = 0; k < schedule.rows.size(); ++k) {
        const ScheduleRow& row = schedule.rows[k];
        const int year = yearOf(k);
        // Only the last year gathered is compared, so yearOf must never go back: a year met again
        // after another would get a second entry. A schedule without rows gives no years.
        if (years.empty() || years.back().year != year) {
            years.push_back({year, 0, {}, 0});
        }
        YearTotals& totals = years.back();
        ++totals.rows;
        addRow(totals.totals, row);
        totals.closing = row.closing;
    }
    return years;
}

} // namespace

std::vector<Date> dueDates(Date disbursement, int instalmentsAYear, int periods)
{
    constexpr const char* name = "dueDates";
    requireInstalmentsAYear(name, instalmentsAYear);
    const int months = 12 / instalmentsAYear;
    if (!disbursement.ok()) {
        detail::fail(name, FailureKind::InvalidOperation, "a disbursement date that does not exist");
    }
    if (!isSupportedDate(disbursement)) {
        detail::fail(name, FailureKind::NoResult, "a disbursement date outside " + runtime::yearsOfDates());
    }
    if (periods < 1) {
        detail::fail(name, FailureKind::NoResult, "a term of no periods");
    }
    // Tested before the loop, so that every date formed below lies in the supported span; where
    // not even one period fits, the limit is 0 and any term fails here.
    if (periods > mostPeriodsFrom(disbursement, instalmentsAYear)) {
        detail::fail(name, FailureKind::NoResult,
                     "a loan ending after " + std::to_string(int{runtime::lastDate.year()}));
    }
    std::vector<Date> dates;
    dates.reserve(static_cast<std::size_t>(periods));
    for (int period = 1; period <= periods; ++period) {
        // Stepping from the date before would carry a clamped day on: 31/01 to 28/02 would lead to
        // 28/03 instead of 31/03.
        dates.push_back(addMonths(disbursement, months * period));
    }
    return dates;
}

int mostPeriodsFrom(Date disbursement, int instalmentsAYear)
{
    requireInstalmentsAYear("mostPeriodsFrom", instalmentsAYear);
    // A due date falls in the month so many periods on, on the day or that month's last, so it lies in
    // the span as long as its month does.
    using std::chrono::year_month;
    const auto left = year_month{runtime::lastDate.year(), runtime::lastDate.month()} -
                      year_month{disbursement.year(), disbursement.month()};
    // The division drops an unfinished period: quarterly from January 2190, 119 months give 39
    // periods, the last in October 2199. A disbursement after the last month gives a negative
    // difference, raised to 0.
    return std::max(0, static_cast<int>(left.count()) / (12 / instalmentsAYear));
}

std::vector<YearTotals> loanYearTotals(const Schedule& schedule, int instalmentsAYear)
{
    requireInstalmentsAYear("loanYearTotals", instalmentsAYear);
    // The index starts at 0, so paid monthly 0 to 11 give year 1 and 12 gives year 2.
    return totalsByYear(
        schedule, [instalmentsAYear](std::size_t k) { return static_cast<int>(k) / instalmentsAYear + 1; });
}

std::vector<YearTotals> calendarYearTotals(const Schedule& schedule, const std::vector<Date>& dueDates)
{
    // Keeps dueDates[k] within bounds for every row; a longer list passes, since prepayments may
    // have shortened the schedule.
    if (dueDates.size() < schedule.rows.size()) {
        detail::fail("calendarYearTotals", FailureKind::InvalidOperation, "fewer due dates than rows");
    }
    return totalsByYear(schedule,
                        [&dueDates](std::size_t k) { return static_cast<int>(dueDates[k].year()); });
}

} // namespace finance
