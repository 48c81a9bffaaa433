// The amortisation schedule: the rows of one loan with its prepayments, in whole cents.

#include "runtime/finance/schedule.h"

#include "runtime/finance/finance.h"
#include "runtime/finance/growth.h"

#include <algorithm>
#include <cmath>

namespace finance {

using runtime::FailureKind;

namespace {

constexpr const char* name = "amortisationSchedule";
constexpr int maxPeriods = 32767;

void requireNotNegative(double value)
{
    if (value < 0) {
        detail::fail(name, FailureKind::InvalidOperation, "a negative input");
    }
}

Cents amountInCents(double amount)
{
    detail::requireFinite(name, {amount});
    requireNotNegative(amount);
    return roundedCents(amount * 100);
}

void requireWhole(double count)
{
    detail::requireFinite(name, {count});
    requireNotNegative(count);
    if (std::trunc(count) != count) {
        detail::fail(name, FailureKind::InvalidOperation, "a period that is not whole");
    }
}

int termOf(double periods)
{
    requireWhole(periods);
    if (periods == 0) {
        detail::fail(name, FailureKind::NoResult, "a term of 0 periods");
    }
    if (periods > maxPeriods) {
        detail::fail(name, FailureKind::Overflow, "a term above 32767 periods");
    }
    return static_cast<int>(periods);
}

int periodOfTerm(double period, int periods)
{
    requireWhole(period);
    if (period < 1 || period > periods) {
        detail::fail(name, FailureKind::NoResult, "a prepayment period outside the term");
    }
    return static_cast<int>(period);
}

Cents instalmentOver(double rate, int periods, Cents balance)
{
    return roundedCents(Pmt(rate, periods, -static_cast<double>(balance)));
}

struct OneOff {
    int period;
    Cents amount;
    bool lowersInstalment;
};

// The one-offs in the order of their periods.
std::vector<OneOff> plannedOneOffs(const std::vector<OneOffPrepayment>& given, int periods)
{
    std::vector<OneOff> planned;
    planned.reserve(given.size());
    for (const OneOffPrepayment& oneOff : given) {
        planned.push_back({periodOfTerm(oneOff.period, periods), amountInCents(oneOff.amount),
                           oneOff.effect == PrepaymentEffect::LowerInstalment});
    }
    std::sort(planned.begin(), planned.end(),
              [](const OneOff& a, const OneOff& b) { return a.period < b.period; });
    const auto samePeriod = [](const OneOff& a, const OneOff& b) { return a.period == b.period; };
    if (std::adjacent_find(planned.begin(), planned.end(), samePeriod) != planned.end()) {
        detail::fail(name, FailureKind::InvalidOperation, "two one-off prepayments at one period");
    }
    return planned;
}

void add(ScheduleTotals& totals, const ScheduleRow& row)
{
    totals.instalments += row.instalment;
    totals.interest += row.interest;
    totals.principal += row.principal;
    totals.prepayments += row.prepayment;
}

// A loan and its prepayments, checked, in cents and whole periods.
struct Terms {
    Cents amount;
    double rate;
    int periods;
    Cents extra;
    int extraFrom;
    std::vector<OneOff> oneOffs;
};

Terms checkedTerms(const Loan& loan, const Prepayments& prepayments)
{
    const Cents amount = amountInCents(loan.amount);
    if (amount == 0) {
        detail::fail(name, FailureKind::NoResult, "no amount lent");
    }
    detail::requireFinite(name, {loan.rate});
    requireNotNegative(loan.rate);
    const int periods = termOf(loan.periods);
    return {amount,
            loan.rate,
            periods,
            amountInCents(prepayments.extra),
            periodOfTerm(prepayments.extraFrom, periods),
            plannedOneOffs(prepayments.oneOffs, periods)};
}

} // namespace

Schedule amortisationSchedule(const Loan& loan, const Prepayments& prepayments)
{
    const Terms terms = checkedTerms(loan, prepayments);
    Schedule schedule{instalmentOver(terms.rate, terms.periods, terms.amount), {}, {}};
    schedule.rows.reserve(static_cast<std::size_t>(terms.periods));
    Cents instalment = schedule.instalment;
    Cents balance = terms.amount;
    auto oneOff = terms.oneOffs.begin();
    for (int period = 1; balance > 0; ++period) {
        ScheduleRow row{period, balance, 0, roundedCents(static_cast<double>(balance) * terms.rate), 0, 0, 0};
        if (period == terms.periods || balance + row.interest <= instalment) {
            row.instalment = balance + row.interest;
            row.principal = balance;
        } else {
            row.instalment = instalment;
            row.principal = instalment - row.interest;
            Cents planned = period >= terms.extraFrom ? terms.extra : 0;
            bool lowersInstalment = false;
            if (oneOff != terms.oneOffs.end() && oneOff->period == period) {
                planned += oneOff->amount;
                lowersInstalment = oneOff->lowersInstalment;
                ++oneOff;
            }
            const Cents left = balance - row.principal;
            row.prepayment = std::min(planned, left);
            row.closing = left - row.prepayment;
            if (lowersInstalment) {
                instalment = instalmentOver(terms.rate, terms.periods - period, row.closing);
            }
        }
        add(schedule.totals, row);
        schedule.rows.push_back(row);
        balance = row.closing;
    }
    return schedule;
}

} // namespace finance
