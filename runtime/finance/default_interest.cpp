// Default interest piece by piece over the statutory rates in force.

#include "runtime/finance/default_interest.h"

#include "runtime/finance/day_count.h"
#include "runtime/finance/growth.h"

#include <algorithm>

namespace finance {

using namespace std::chrono;
using runtime::FailureKind;

namespace {

constexpr const char* name = "defaultInterest";

// On the calendar year a piece's part of a year is the sum of days_y / length_y; over the common
// denominator 365 × 366 a day of a common year weighs 366 and one of a leap year 365, so the part is one
// whole count over one year of counts and is rounded once.
constexpr int calendarCountsAYear = 365 * 366;

int calendarCount(sys_days first, sys_days last)
{
    int count = 0;
    for (sys_days from = first; from <= last;) {
        const year y = year_month_day{from}.year();
        const sys_days to = std::min(last, sys_days{y / December / 31});
        count += ((to - from).count() + 1) * (y.is_leap() ? 365 : 366);
        from = to + days{1};
    }
    return count;
}

Cents interestOf(Cents capital, double ratePercent, sys_days first, sys_days last, InterestYear year)
{
    const int days = (last - first).count() + 1;
    switch (year) {
    case InterestYear::Calendar:
        return detail::simpleInterest(capital, ratePercent, calendarCount(first, last), calendarCountsAYear);
    case InterestYear::Days365:
        return detail::simpleInterest(capital, ratePercent, days, 365);
    case InterestYear::Days360:
        break;
    }
    return detail::simpleInterest(capital, ratePercent, days, 360);
}

void checkRates(std::span<const RateInForce> rates, Date first)
{
    if (rates.empty()) {
        detail::fail(name, FailureKind::NoResult, "no rates");
    }
    for (std::size_t k = 0; k < rates.size(); ++k) {
        detail::requireYearlyRate(name, rates[k].ratePercent);
        if (!isSupportedDate(rates[k].from) || (k > 0 && rates[k].from <= rates[k - 1].from)) {
            detail::fail(name, FailureKind::InvalidOperation,
                         "rates whose first days do not follow each other");
        }
    }
    if (first < rates.front().from) {
        detail::fail(name, FailureKind::NoResult, "a first day before the first rate's");
    }
}

} // namespace

std::vector<RateInForce> ratesOf(std::span<const DefaultRateRow> rows, StatutoryRate kind)
{
    std::vector<RateInForce> rates;
    rates.reserve(rows.size());
    for (const DefaultRateRow& row : rows) {
        const int hundredths = kind == StatutoryRate::Default ? row.onDefault : row.contractual;
        rates.push_back({row.from, hundredths / 100.0});
    }
    return rates;
}

DefaultInterest defaultInterest(double capital,
                                Date first,
                                Date last,
                                bool lastDayCounts,
                                InterestYear year,
                                std::span<const RateInForce> rates)
{
    const Cents cents = detail::capitalInCents(name, capital);
    detail::requireSpan(name, first, last);
    if (!lastDayCounts && last == first) {
        detail::fail(name, FailureKind::InvalidOperation, "a last day not counted that is the first");
    }
    checkRates(rates, first);

    const sys_days end = sys_days{last} - days{lastDayCounts ? 0 : 1};
    // The rate in force on the first day, then each that starts within the span.
    auto rate = std::prev(std::upper_bound(rates.begin(), rates.end(), first,
                                           [](Date day, const RateInForce& r) { return day < r.from; }));
    DefaultInterest found{{}, 0, 0, 0};
    for (sys_days from = sys_days{first}; from <= end; ++rate) {
        const auto next = std::next(rate);
        const sys_days to = next == rates.end() ? end : std::min(end, sys_days{next->from} - days{1});
        const Cents interest = interestOf(cents, rate->ratePercent, from, to, year);
        const int pieceDays = (to - from).count() + 1;
        found.pieces.push_back({Date{from}, Date{to}, pieceDays, rate->ratePercent, interest});
        found.days += pieceDays;
        found.interest += interest;
        if (found.interest > maxCents) {
            detail::fail(name, FailureKind::Overflow, "an interest above 100,000,000,000.00");
        }
        from = to + days{1};
    }
    found.amount = cents + found.interest;
    return found;
}

} // namespace finance
