// The engines of days and deposits under the finance fuzzer: cents, the calendar, the day counts with
// their simple interest, deposits with their tax, and default interest over a rate table read from lines.

#include "fuzz/finance_fuzzer.h"
#include "fuzz/require.h"
#include "fuzz/seed_writer.h"
#include "runtime/finance/cents.h"
#include "runtime/finance/day_count.h"
#include "runtime/finance/default_interest.h"
#include "runtime/finance/default_interest_rates.h"
#include "runtime/finance/deposit.h"
#include "runtime/limits.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// Text of up to so many bytes, any of them.
template <typename Source> std::string anyText(Source& input, int longest)
{
    std::string text(input.ConsumeIntegralInRange(0, longest), '\0');
    for (char& c : text) {
        c = static_cast<char>(input.ConsumeIntegralInRange(0, 255));
    }
    return text;
}

// A line of a rate table: mostly of the files' format, with any date and rates of 0 to 120 %, and sometimes
// any text at all.
template <typename Source> std::string rateTableLine(Source& input)
{
    if (input.ConsumeBool()) {
        return anyText(input, 40);
    }
    const finance::Date from = date(input);
    const int contractual = input.ConsumeIntegralInRange(0, 12000);
    const int onDefault = input.ConsumeIntegralInRange(0, 12000);
    char line[64];
    std::snprintf(line, sizeof line, "%02u/%02u/%04d;%d,%02d;%d,%02d;", unsigned{from.day()} % 100,
                  unsigned{from.month()} % 100, std::clamp(int{from.year()}, 0, 9999), contractual / 100,
                  contractual % 100, onDefault / 100, onDefault % 100);
    return line + anyText(input, 40);
}

// The rows read hold, each after the ones before; each bad line is named once, in order; a row is read back
// from the line it writes.
void requireRateLines(const std::vector<std::string>& lines, const finance::RateLines& read)
{
    require(read.rows.size() + read.faults.size() <= lines.size(), "a line gives a row, a fault or nothing");
    for (std::size_t k = 0; k < read.faults.size(); ++k) {
        const int line = read.faults[k].line;
        require(line >= 1 && line <= static_cast<int>(lines.size()) &&
                    (k == 0 || line > read.faults[k - 1].line),
                "each fault names a line of the file, once and in order");
    }
    std::vector<std::string> written;
    for (std::size_t k = 0; k < read.rows.size(); ++k) {
        require(!finance::faultOf(read.rows[k], std::span(read.rows).first(k)),
                "each row read holds after the rows before it");
        written.push_back(finance::rateLine(read.rows[k]));
    }
    const finance::RateLines again = finance::readRateLines(written, {});
    require(again.faults.empty() && again.rows == read.rows, "the rows' own lines read back as the rows");
}

// Pieces that follow each other from the first day to the last counted, each at the rate in force on its
// first day and crossing no other rate's first day, adding up to the days and the interest.
void requirePieces(const finance::DefaultInterest& found,
                   Cents capital,
                   finance::Date first,
                   finance::Date last,
                   bool lastDayCounts,
                   const std::vector<finance::RateInForce>& rates)
{
    using namespace std::chrono;
    require(!found.pieces.empty() && found.pieces.front().first == first &&
                sys_days{found.pieces.back().last} == sys_days{last} - days{lastDayCounts ? 0 : 1},
            "the pieces run from the first day to the last counted");
    int counted = 0;
    Cents interest = 0;
    for (std::size_t k = 0; k < found.pieces.size(); ++k) {
        const finance::InterestPiece& piece = found.pieces[k];
        require(k == 0 || sys_days{piece.first} == sys_days{found.pieces[k - 1].last} + days{1},
                "each piece starts the day after the one before ends");
        require(piece.days == (sys_days{piece.last} - sys_days{piece.first}).count() + 1 && piece.days >= 1,
                "a piece counts its days, both ends");
        const auto inForce = std::prev(std::upper_bound(
            rates.begin(), rates.end(), piece.first,
            [](finance::Date day, const finance::RateInForce& rate) { return day < rate.from; }));
        const auto next = std::next(inForce);
        require(piece.ratePercent == inForce->ratePercent && (next == rates.end() || piece.last < next->from),
                "a piece is at the rate in force on its first day and ends before the next");
        require(piece.interest >= 0, "no piece has a negative interest");
        counted += piece.days;
        interest += piece.interest;
    }
    require(found.days == counted && found.interest == interest && found.amount == capital + interest,
            "the days and the interest are the pieces' sums, the amount the capital with them");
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

template <typename Source> void fuzzDefaultInterest(Source& input)
{
    std::vector<std::string> lines;
    for (int count = input.ConsumeIntegralInRange(0, 30); count > 0; --count) {
        lines.push_back(rateTableLine(input));
    }
    const finance::RateLines read = finance::readRateLines(lines, {});
    requireRateLines(lines, read);
    const auto kind =
        input.ConsumeBool() ? finance::StatutoryRate::Default : finance::StatutoryRate::Contractual;
    const std::vector<finance::RateInForce> rates = finance::ratesOf(read.rows, kind);
    const double capital = typed(input, 0, 1e11);
    const finance::Date first = date(input);
    const finance::Date last = date(input);
    const bool lastDayCounts = input.ConsumeBool();
    const auto over = [&](finance::InterestYear year) {
        return finance::defaultInterest(capital, first, last, lastDayCounts, year, rates);
    };
    try {
        const finance::DefaultInterest calendar = over(finance::InterestYear::Calendar);
        const finance::DefaultInterest of365 = over(finance::InterestYear::Days365);
        const finance::DefaultInterest of360 = over(finance::InterestYear::Days360);
        const Cents cents = finance::roundedCents(capital * 100);
        for (const finance::DefaultInterest* found : {&calendar, &of365, &of360}) {
            requirePieces(*found, cents, first, last, lastDayCounts, rates);
        }
        for (std::size_t k = 0; k < calendar.pieces.size(); ++k) {
            require(calendar.pieces[k].interest <= of365.pieces[k].interest &&
                        of365.pieces[k].interest <= of360.pieces[k].interest,
                    "a piece earns no more on the calendar year than on 365 days, nor on those than on 360");
        }
    } catch (const runtime::Failure&) {
        const bool inDomain = between(capital, 0, 1e11) && !rates.empty() &&
                              finance::isSupportedDate(first) && finance::isSupportedDate(last) &&
                              rates.front().from <= first && (lastDayCounts ? first <= last : first < last);
        // Where the interest at the highest rate on 360 days is well inside the range, a refusal is wrong.
        double highest = 0;
        for (const finance::RateInForce& rate : rates) {
            highest = std::max(highest, rate.ratePercent);
        }
        const double figure = inDomain ? capital * highest * (finance::actualDays(first, last) + 1) / 360 : 0;
        require(!inDomain || figure > 0.5 * maxCents,
                "default interest well inside the range over a span of the table is not refused");
    }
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
template void fuzzDefaultInterest(FuzzedDataProvider&);
template void fuzzDefaultInterest(SeedWriter&);

} // namespace finance_fuzzing
