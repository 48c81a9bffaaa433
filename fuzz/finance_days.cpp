// The engines of days and deposits under the finance fuzzer: cents, the calendar, the day counts with
// their simple interest, and deposits with their tax.

#include "fuzz/finance_fuzzer.h"
#include "fuzz/require.h"
#include "fuzz/seed_writer.h"
#include "runtime/finance/cents.h"
#include "runtime/finance/day_count.h"
#include "runtime/finance/deposit.h"
#include "runtime/limits.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace finance_fuzzing {

namespace {

using finance::Cents;
using finance::maxCents;

template <typename Source> finance::DayBasis basis(Source& input)
{
    return input.PickValueInArray(
        {finance::DayBasis::Actual360, finance::DayBasis::Actual365, finance::DayBasis::Thirty360});
}

// What a deposit pays: a gross interest, the tax withheld from it, at most all of it, the rest net, joining
// a capital that the account holds with it, of 0 to the largest amount. Credited monthly, the gross and
// the tax are sums over the months, which may pass the largest amount where the tax takes most of it.
void requireInterest(const finance::DepositInterest& interest, Cents capital, finance::Crediting crediting)
{
    require(interest.tax >= 0 && interest.tax <= interest.gross &&
                interest.net == interest.gross - interest.tax,
            "the tax is withheld from the gross, the rest is net");
    require(withinRange(interest.amount) && interest.amount == capital + interest.net,
            "the account holds the capital and the net interest, at most the largest amount");
    require(crediting == finance::Crediting::MonthlyCompounded || withinRange(interest.gross),
            "interest paid at maturity is at most the largest amount");
}

} // namespace

template <typename Source> void fuzzCents(Source& input)
{
    const double figure = input.ConsumeBool() ? typed(input, 0, 2.0 * maxCents) : argument(input);
    checked([&] {
        const Cents cents = finance::roundedCents(figure);
        require(figure >= 0 ? withinRange(cents) &&
                                  std::fabs(static_cast<double>(cents) - figure) <= 0.5 + 1e-15 * figure
                            : cents <= 0,
                "a figure is taken to the nearest cent, within the range");
    });
}

template <typename Source> void fuzzCalendar(Source& input)
{
    using namespace std::chrono;
    const finance::Date start = date(input);
    const int months = input.ConsumeIntegralInRange(-4000, 4000);
    if (!finance::isSupportedDate(start)) {
        return;
    }
    const finance::Date moved = finance::addMonths(start, months);
    const year_month_day_last last{moved.year(), month_day_last{moved.month()}};
    require(moved.ok() && monthNumber(moved) - monthNumber(start) == months,
            "months added give a date that exists, so many months on");
    require(moved.day() == std::min(start.day(), last.day()), "on the same day or the month's last");
}

template <typename Source> void fuzzDayCount(Source& input)
{
    const finance::Date from = date(input);
    const finance::Date to = date(input);
    const finance::DayBasis on = basis(input);
    const double capital = typed(input, 0, 1e11);
    const double ratePercent = typed(input, 0, 100);
    if (from.ok() && to.ok()) {
        require(finance::actualDays(from, to) == -finance::actualDays(to, from) &&
                    finance::thirtyEDays(from, to) == -finance::thirtyEDays(to, from),
                "the days from one date to another are those back, negated");
    }
    const bool inDomain = capital >= 0 && capital <= 1e11 && ratePercent >= 0 && ratePercent <= 100 &&
                          finance::isSupportedDate(from) && finance::isSupportedDate(to) && from <= to;
    if (inDomain) {
        require(finance::actualDays(from, to) >= 0 && finance::thirtyEDays(from, to) >= 0,
                "no date counts negative days to a later one");
    }
    try {
        const finance::DatedInterest interest = finance::interestBetween(capital, ratePercent, from, to, on);
        const Cents cents = finance::roundedCents(capital * 100);
        require(interest.days == finance::daysOn(on, from, to),
                "the interest is of the days the basis counts");
        // Each of the capital and the interest is at most the largest amount; their sum may be twice it.
        require(withinRange(interest.interest) && interest.amount == cents + interest.interest,
                "an interest of 0 to the largest amount, the amount the capital with it");
    } catch (const runtime::Failure&) {
        // Where the figure is well inside the range, a refusal is wrong.
        const double figure =
            capital * 100 * (1 + ratePercent / 100 * finance::daysOn(on, from, to) / finance::yearDays(on));
        require(!inDomain || figure > 0.5 * maxCents, "interest well inside the range is not refused");
    }
}

template <typename Source> void fuzzDeposit(Source& input)
{
    const finance::Deposit deposit{typed(input, 0, 1e11), typed(input, 0, 10), typed(input, 0, 100)};
    const double months = typed(input, 0, runtime::monthsOfDates);
    const auto crediting =
        input.ConsumeBool() ? finance::Crediting::MonthlyCompounded : finance::Crediting::AtMaturity;
    const finance::Date from = date(input);
    const finance::Date to = date(input);
    const finance::DayBasis on = basis(input);
    const Cents gross = input.template ConsumeIntegralInRange<Cents>(0, maxCents);

    const bool termsInDomain = deposit.capital >= 0 && deposit.capital <= 1e11 && deposit.ratePercent >= 0 &&
                               deposit.ratePercent <= 100 && deposit.taxPercent >= 0 &&
                               deposit.taxPercent <= 100;
    try {
        const finance::DepositInterest interest = finance::depositOverMonths(deposit, months, crediting);
        requireInterest(interest, finance::roundedCents(deposit.capital * 100), crediting);
    } catch (const runtime::Failure&) {
        // Paid at maturity, a deposit whose amount is well inside the range is never refused.
        const bool monthsInDomain =
            months >= 0 && months <= runtime::monthsOfDates && std::trunc(months) == months;
        const double figure = deposit.capital * 100 * (1 + deposit.ratePercent / 100 * months / 12);
        require(!(termsInDomain && monthsInDomain && crediting == finance::Crediting::AtMaturity) ||
                    figure > 0.5 * maxCents,
                "a deposit well inside the range is not refused");
    }
    checked([&] {
        const finance::DepositInterest interest = finance::depositBetween(deposit, from, to, on);
        requireInterest(interest, finance::roundedCents(deposit.capital * 100),
                        finance::Crediting::AtMaturity);
    });
    checked([&] {
        const Cents tax = finance::taxOn(gross, deposit.taxPercent);
        require(gross < 0 || (tax >= 0 && tax <= gross), "the tax is at most the gross it is withheld from");
    });
    checked([&] {
        const double net = finance::netRatePercent(deposit.ratePercent, deposit.taxPercent);
        require(std::isfinite(net) && net >= 0 && net <= deposit.ratePercent,
                "the rate after tax is at most the rate");
    });
}

// The fuzzer reads its inputs, and the seed writer writes its seeds, through the same code.
template void fuzzCents(FuzzedDataProvider&);
template void fuzzCents(SeedWriter&);
template void fuzzCalendar(FuzzedDataProvider&);
template void fuzzCalendar(SeedWriter&);
template void fuzzDayCount(FuzzedDataProvider&);
template void fuzzDayCount(SeedWriter&);
template void fuzzDeposit(FuzzedDataProvider&);
template void fuzzDeposit(SeedWriter&);

} // namespace finance_fuzzing
