#pragma once

#include <chrono>

// Calendar dates as loan contracts and deposits count them: days on the Gregorian calendar, in the span
// of the run time's dates (runtime/limits.h: 1/1/1900 to 31/12/2199).
namespace finance {

using Date = std::chrono::year_month_day;

// Whether a date exists (31/04 does not, nor 29/02 outside a leap year) and lies in the span of the run
// time's dates.
bool isSupportedDate(Date date);

// The date a number of months after one that exists, on the same day of the month or, where that month is
// shorter, on its last day: 31/01/2024 + 1 month is 29/02/2024, + 2 months is 31/03/2024. A day past
// a short month is not carried into the next one, so a series of dates counted each from one start
// keeps its day wherever the month has it.
Date addMonths(Date date, int months);

} // namespace finance
