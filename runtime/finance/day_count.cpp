// Day counts, and simple interest between two dates on each of them.

#include "runtime/finance/day_count.h"

#include "runtime/finance/growth.h"
#include "runtime/limits.h"

#include <algorithm>

namespace finance {

using namespace std::chrono;
using runtime::FailureKind;

int actualDays(Date from, Date to)
{
    // The sys_days values are serial day numbers, so their difference takes in leap days by
    // itself; it is negative when to comes before from.
    return static_cast<int>((sys_days{to} - sys_days{from}).count());
}

int thirtyEDays(Date from, Date to)
{
    const auto dayOf = [](Date date) { return std::min(static_cast<int>(unsigned{date.day()}), 30); };
    const auto monthOf = [](Date date) { return static_cast<int>(unsigned{date.month()}); };
    // The day difference may be negative and the months make up for it: 31/01/2024 to 01/03/2024
    // is 0 + 60 + (1 − 30) = 31.
    return 360 * (int{to.year()} - int{from.year()}) + 30 * (monthOf(to) - monthOf(from)) +
           (dayOf(to) - dayOf(from));
}

int daysOn(DayBasis basis, Date from, Date to)
{
    return basis == DayBasis::Thirty360 ? thirtyEDays(from, to) : actualDays(from, to);
}

int yearDays(DayBasis basis)
{
    return basis == DayBasis::Actual365 ? 365 : 360;
}

DatedInterest interestBetween(double capital, double ratePercent, Date from, Date to, DayBasis basis)
{
    constexpr const char* name = "interestBetween";
    const Cents cents = detail::capitalInCents(name, capital);
    detail::requireYearlyRate(name, ratePercent);
    detail::requireSpan(name, from, to);
    const int days = daysOn(basis, from, to);
    const Cents interest = detail::simpleInterest(cents, ratePercent, days, yearDays(basis));
    return {days, interest, cents + interest};
}

namespace detail {

Cents capitalInCents(const char* function, double capital)
{
    // This has to come first: NaN passes the comparison with 0 below and would end as an Overflow
    // from roundedCents instead.
    requireFinite(function, {capital});
    if (capital < 0) {
        fail(function, FailureKind::InvalidOperation, "a negative capital");
    }
    return roundedCents(capital * 100);
}

void requireYearlyRate(const char* function, double ratePercent)
{
    requireFinite(function, {ratePercent});
    if (ratePercent < 0 || ratePercent > 100) {
        fail(function, FailureKind::InvalidOperation, "a rate outside 0..100 %");
    }
}

void requireSpan(const char* function, Date from, Date to)
{
    // Existence is checked before order, because year_month_day compares field by field and would
    // also order dates that do not exist.
    if (!isSupportedDate(from) || !isSupportedDate(to)) {
        fail(function, FailureKind::InvalidOperation,
             "a date that does not exist or lies outside " + runtime::yearsOfDates());
    }
    if (to < from) {
        fail(function, FailureKind::InvalidOperation, "an end before the start");
    }
}

// The count and countsAYear only need the same unit: days over 360 or 365 here, weighted days over
// 365 × 366 for default interest on the calendar year. For 10,000.00 at 5 % over 365 days of 360,
// 1,000,000 × 5 × 365 / 36,000 is 50,694.4, so 506.94.
Cents simpleInterest(Cents capital, double ratePercent, int count, int countsAYear)
{
    // The capital, the rate and the count multiply first: a whole number of cents times a decimal
    // rate, divided once, keeps the decimal figure's halves within what roundedCents counts as one.
    return roundedCents(static_cast<double>(capital) * ratePercent * count / (100.0 * countsAYear));
}

} // namespace detail

} // namespace finance
