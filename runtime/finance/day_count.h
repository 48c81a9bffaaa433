#pragma once

#include "runtime/finance/calendar.h"
#include "runtime/finance/cents.h"

// Interest between two dates on the three day counts banks state: actual days over a year of 360,
// actual days over a year of 365 (a leap year too), and 30E/360, where every month has 30 days.
namespace finance {

enum class DayBasis {
    Actual360,
    Actual365,
    Thirty360, // European: a 31st counts as the 30th; the end of February is not adjusted
};

// Days from one date to another: the first day counts, the last does not (a day is 0 days).
// 31/01/2024 to 01/03/2024 is 30.
int actualDays(Date from, Date to);

// Days as 30E/360 counts them: 360 a year, 30 a month, the day of the month taken as at most 30.
// 31/01/2024 to 01/03/2024 is 31 (30 in January, 1 in February: 28/02/2024 to 01/03/2024 is 3).
int thirtyEDays(Date from, Date to);

// The days a basis counts from one date to another, and the days of its year.
int daysOn(DayBasis basis, Date from, Date to);
int yearDays(DayBasis basis);

struct DatedInterest {
    int days;
    Cents interest;
    Cents amount; // the capital with its interest
};

// Simple interest on a capital at a yearly rate in percent from one date to another, on a basis:
// capital × rate / 100 × days / year, rounded to the cent (cents.h), the capital taken to the cent
// first. 10,000.00 at 5 % from 29/02/2024 to 28/02/2025: 365 days and 506.94 on Actual360, 500.00 on
// Actual365, 359 days and 498.61 on Thirty360. From a date to itself: 0 days, 0.00.
// Throws runtime::Failure:
// - InvalidOperation for a date that does not exist or lies outside 1/1/1900..31/12/2199, an end before
//   the start, a capital or rate that is negative or not finite, or a rate above 100;
// - Overflow for a capital or an interest above 100,000,000,000.00.
DatedInterest interestBetween(double capital, double ratePercent, Date from, Date to, DayBasis basis);

namespace detail {

// What interestBetween and the deposits check: a capital of 0 to 100,000,000,000.00, taken to the cent;
// a yearly rate of 0 to 100 %; two dates of the supported span, the end not before the start.
Cents capitalInCents(const char* function, double capital);
void requireYearlyRate(const char* function, double ratePercent);
void requireSpan(const char* function, Date from, Date to);

// capital × rate / 100 × count / countsAYear, rounded to the cent: the interest of a part of a year.
Cents simpleInterest(Cents capital, double ratePercent, int count, int countsAYear);

} // namespace detail

} // namespace finance
