// Calendar dates: the span the run time supports, and adding months.

#include "runtime/finance/calendar.h"

#include "runtime/limits.h"

namespace finance {

using namespace std::chrono;

bool isSupportedDate(Date date)
{
    return date.ok() && runtime::firstDate <= date && date <= runtime::lastDate;
}

Date addMonths(Date date, int months)
{
    const Date moved = date + std::chrono::months{months};
    return moved.ok() ? moved : Date{year_month_day_last{moved.year(), month_day_last{moved.month()}}};
}

} // namespace finance
