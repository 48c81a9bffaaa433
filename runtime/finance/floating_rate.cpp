// A floating-rate loan: its resets, its rates and its schedule over them.

#include "runtime/finance/floating_rate.h"

#include "runtime/finance/growth.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/limits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace finance {

using runtime::FailureKind;

namespace {

// Turns a floating-rate loan into a starting rate plus a list of rate changes, then hands both to
// the amortisation schedule. Validation runs whenever rates are derived, and a negative rate is
// only recorded at that stage; building the schedule is what refuses it. The same steps then run
// on a copy of the loan without path and shift, which gives the held-base schedule and its rate of
// charge.
constexpr const char* name = "floatingSchedule";

void requireWhole(double count)
{
    detail::requireFinite(name, {count});
    if (std::trunc(count) != count) {
        detail::fail(name, FailureKind::InvalidOperation, "a count of months that is not whole");
    }
}

// Finiteness, wholeness and the upper limit on the term are settled here because floatingRates
// casts these doubles to int afterwards.
void check(const FloatingLoan& loan)
{
    detail::requireFinite(name,
                          {loan.amount, loan.baseToday, loan.margin, loan.levy, loan.fixedRate, loan.shift});
    requireWhole(loan.months);
    // The resets are counted over the term's months, which no schedule holds more of than the longest.
    if (loan.months > runtime::longestTerm) {
        detail::fail(name, FailureKind::Overflow,
                     "a term above " + std::to_string(runtime::longestTerm) + " months");
    }
    requireWhole(loan.fixedMonths);
    const double resets[] = {1, 3, 6, 12};
    if (std::find(std::begin(resets), std::end(resets), loan.resetEvery) == std::end(resets)) {
        detail::fail(name, FailureKind::InvalidOperation, "a reset other than every 1, 3, 6 or 12 months");
    }
    // This also refuses a term of 0 or less: fixed months must be at least 0 and below the term,
    // so the term is at least 1.
    if (loan.fixedMonths < 0 || loan.fixedMonths >= loan.months) {
        detail::fail(name, FailureKind::InvalidOperation, "fixed months not below the term");
    }
    for (const BaseValue& value : loan.path) {
        requireWhole(value.period);
        detail::requireFinite(name, {value.base});
    }
}

// The base at a reset: the path's value in force there, shifted, floored when the floor holds.
double baseAt(const FloatingLoan& loan, int period)
{
    double base = loan.baseToday;
    int from = 0;
    for (const BaseValue& value : loan.path) {
        // The path need not be sorted: from holds the latest period accepted so far, so an earlier
        // one met later is passed over. Of two values with the same period, the later in the list
        // wins. Periods below 0 never apply.
        if (value.period <= period && value.period >= from) {
            base = value.base;
            from = static_cast<int>(value.period);
        }
    }
    // The shift comes before the floor: a base of 0.01 shifted by -0.02 gives 0 when floored, not
    // -0.01.
    base += loan.shift;
    return loan.floorAtZero ? std::max(base, 0.0) : base;
}

} // namespace

FloatingRates floatingRates(const FloatingLoan& loan)
{
    check(loan);
    const auto months = static_cast<int>(loan.months);
    const auto fixed = static_cast<int>(loan.fixedMonths);
    const auto every = static_cast<int>(loan.resetEvery);
    FloatingRates rates{loan.fixedRate + loan.levy, {}, 0};
    double inForce = rates.start;
    // With 12 fixed months and a reset every 3, this visits 13, 16, 19 and so on up to the term.
    for (int reset = fixed + 1; reset <= months; reset += every) {
        const double base = baseAt(loan, reset);
        const double rate = base + loan.margin + loan.levy;
        if (rate < 0 && rates.negativeAt == 0) {
            rates.negativeAt = reset;
        }
        // Reset 1 occurs only without fixed months; its rate then replaces the fixed one as the
        // start and is not listed as a change.
        if (reset == 1) {
            rates.start = rate;
        } else if (rate != inForce) {
            // Compared with the rate in force, not with the base, so two different negative bases
            // that are both floored to 0 add no second entry.
            rates.changes.push_back({reset, base, rate});
        }
        inForce = rate;
    }
    return rates;
}

Loan floatingLoanAt(const FloatingLoan& loan, const FloatingRates& rates)
{
    return {loan.amount, rates.start / 12, loan.months};
}

RepaymentPlan floatingPlan(const FloatingRates& rates)
{
    RepaymentPlan plan;
    for (const RateReset& change : rates.changes) {
        plan.rateChanges.push_back({static_cast<double>(change.period), change.rate / 12});
    }
    return plan;
}

FloatingSchedule floatingSchedule(const FloatingLoan& loan)
{
    const FloatingRates rates = floatingRates(loan);
    if (rates.negativeAt != 0) {
        detail::fail(name, FailureKind::InvalidOperation, "a rate that turns negative");
    }
    FloatingSchedule made{rates, amortisationSchedule(floatingLoanAt(loan, rates), {}, floatingPlan(rates)),
                          std::nullopt};
    // Works on a copy, so the caller's loan keeps its path and shift; margin, levy, floor and
    // fixed period carry over.
    FloatingLoan today = loan;
    today.path.clear();
    today.shift = 0;
    const FloatingRates todaysRates = floatingRates(today);
    // A positive shift can keep the scenario's rates at or above 0 while today's base alone goes
    // below. The main schedule is then still returned, with heldBase left empty.
    if (todaysRates.negativeAt == 0) {
        Schedule held =
            amortisationSchedule(floatingLoanAt(loan, todaysRates), {}, floatingPlan(todaysRates));
        std::vector<double> paid;
        paid.reserve(held.rows.size());
        for (const ScheduleRow& row : held.rows) {
            paid.push_back(static_cast<double>(row.instalment));
        }
        // Principal and instalments are both in cents, so the unit cancels out of the rate. This
        // must run before held is moved from on the next line.
        const double rateOfCharge = yearlyRateOfCharge(static_cast<double>(held.totals.principal), paid);
        made.heldBase = HeldBase{std::move(held), rateOfCharge};
    }
    return made;
}

} // namespace finance
