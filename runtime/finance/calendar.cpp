// Calendar dates: the span the run time supports, and adding months.

#include "runtime/finance/calendar.h"

namespace finance {

using namespace std::chrono;

bool isSupportedDate(Date date)
{
    constexpr Date first{year{1900}, January, day{1}};
    constexpr Date last{year{2199}, December, day{31}};
    return date.ok() && first <= date && date <= last;
}

Date addMonths(Date date, int months)
{
    const Date moved = date + std::chrono::months{months};
    return moved.ok() ? moved : Date{year_month_day_last{moved.year(), month_day_last{moved.month()}}};
}

} // namespace finance
