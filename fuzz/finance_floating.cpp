// The floating-rate loan under the finance fuzzer: its resets over the path of its base, the schedule
// they make, and the loan with its base held with its rate of charge.

#include "fuzz/finance_fuzzer.h"
#include "fuzz/require.h"
#include "fuzz/seed_writer.h"
#include "runtime/finance/floating_rate.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/finance/schedule_invariants.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace finance_fuzzing {

namespace {

// The resets the window offers, every so many months.
constexpr std::initializer_list<const double> resetMonths = {1, 3, 6, 12};

// A loan as the floating-rate window passes it: rates as fractions a year, a base that may be below 0,
// and up to four values of the base's path.
template <typename Source> finance::FloatingLoan floatingLoan(Source& input)
{
    finance::FloatingLoan loan{typed(input, 0, 1e11), typed(input, 0, 600), typed(input, -0.05, 0.3),
                               typed(input, 0, 0.3),  typed(input, 0, 0.1), 0};
    loan.resetEvery = input.ConsumeBool() ? input.PickValueInArray(resetMonths) : typed(input, 0, 13);
    loan.fixedMonths = typed(input, 0, 120);
    loan.fixedRate = typed(input, 0, 0.3);
    loan.floorAtZero = input.ConsumeBool();
    loan.shift = typed(input, -0.1, 0.1);
    for (int count = input.ConsumeIntegralInRange(0, 4); count > 0; --count) {
        const double period = typed(input, 0, 600);
        loan.path.push_back({period, typed(input, -0.05, 0.3)});
    }
    return loan;
}

// What the window takes: every box and cell within its range, the path's instalments each its own, and
// no reset whose rate turns negative, which the window refuses naming the base that gives it.
bool windowTakes(const finance::FloatingLoan& loan)
{
    const auto baseTaken = [](double base) { return between(base, -0.05, 0.3); };
    const bool boxes =
        between(loan.amount, 0.01, 1e9) && wholeBetween(loan.months, 1, finance::longestLoanMonths) &&
        baseTaken(loan.baseToday) && between(loan.margin, 0, 0.3) &&
        between(loan.levy, 0, finance::highestLevy) &&
        std::find(resetMonths.begin(), resetMonths.end(), loan.resetEvery) != resetMonths.end() &&
        wholeBetween(loan.fixedMonths, 0, loan.months - 1) && between(loan.fixedRate, 0, 1) &&
        finance::chargedRateAllowed({0, loan.fixedRate, loan.levy, 1, 0, 0, 0}) &&
        between(loan.shift, -0.1, 0.1);
    if (!boxes) {
        return false;
    }
    for (auto value = loan.path.begin(); value != loan.path.end(); ++value) {
        const auto samePeriod = [&value](const finance::BaseValue& other) {
            return other.period == value->period;
        };
        if (!wholeBetween(value->period, 2, loan.months) || !baseTaken(value->base) ||
            std::any_of(loan.path.begin(), value, samePeriod)) {
            return false;
        }
    }
    return finance::floatingRates(loan).negativeAt == 0;
}

// The resets that change the rate fall on resets of the term, in order, each at its base with the margin
// and the levy, the base floored where the floor holds; none turns negative.
void requireRates(const finance::FloatingLoan& loan, const finance::FloatingRates& rates)
{
    require(std::isfinite(rates.start) && rates.start >= 0 && rates.negativeAt == 0,
            "the loan starts at a finite rate of 0 or more, and none turns negative");
    int after = 1;
    double inForce = rates.start;
    const auto fixed = static_cast<int>(loan.fixedMonths);
    const auto every = static_cast<int>(loan.resetEvery);
    for (const finance::RateReset& change : rates.changes) {
        require(change.period > after && change.period <= loan.months &&
                    (change.period - fixed - 1) % every == 0,
                "each change falls on a later reset within the term");
        require(change.rate == change.base + loan.margin + loan.levy && change.rate != inForce &&
                    change.rate >= 0 && (!loan.floorAtZero || change.base >= 0),
                "each change is its base, floored where the floor holds, with the margin and the levy");
        after = change.period;
        inForce = change.rate;
    }
}

// The schedule over the rates keeps every schedule's invariants; so does the loan with its base held,
// which stands exactly where today's base alone charges no rate below 0, at a finite rate of charge of 0
// or more, and which is the loan itself where neither the path nor the scenario moves the base.
void requireFloatingSchedule(const finance::FloatingLoan& loan, const finance::FloatingSchedule& made)
{
    requireRates(loan, made.rates);
    requireInvariant(finance::brokenInvariant(made.schedule, finance::floatingLoanAt(loan, made.rates),
                                              finance::floatingPlan(made.rates)));
    finance::FloatingLoan today = loan;
    today.path.clear();
    today.shift = 0;
    const finance::FloatingRates todaysRates = finance::floatingRates(today);
    require(made.heldBase.has_value() == (todaysRates.negativeAt == 0),
            "the base is held exactly where today's base charges no rate below 0");
    if (!made.heldBase) {
        return;
    }
    const finance::HeldBase& held = *made.heldBase;
    requireInvariant(finance::brokenInvariant(held.schedule, finance::floatingLoanAt(loan, todaysRates),
                                              finance::floatingPlan(todaysRates)));
    require(std::isfinite(held.rateOfCharge) && held.rateOfCharge >= 0,
            "the rate of charge is a finite rate of 0 or more");
    if (loan.path.empty() && loan.shift == 0) {
        require(held.schedule.totals == made.schedule.totals &&
                    held.schedule.instalment == made.schedule.instalment,
                "with no path and no scenario, the base held is the loan itself");
    }
}

} // namespace

template <typename Source> void fuzzFloatingRate(Source& input)
{
    const finance::FloatingLoan loan = floatingLoan(input);
    try {
        requireFloatingSchedule(loan, finance::floatingSchedule(loan));
    } catch (const runtime::Failure&) {
        bool taken = false;
        checked([&] { taken = windowTakes(loan); });
        require(!taken, "a loan the window takes, of an ordinary amount, is not refused");
    }
}

// The fuzzer reads its inputs, and the seed writer writes its seeds, through the same code.
template void fuzzFloatingRate(FuzzedDataProvider&);
template void fuzzFloatingRate(SeedWriter&);

} // namespace finance_fuzzing
