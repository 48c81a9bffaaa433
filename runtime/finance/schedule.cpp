// The amortisation schedule: the rows of one loan with its prepayments under its plan, in whole cents.

#include "runtime/finance/schedule.h"

#include "runtime/finance/finance.h"
#include "runtime/finance/growth.h"
#include "runtime/limits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace finance {

using runtime::FailureKind;

namespace {

constexpr const char* name = "amortisationSchedule";

void requireNotNegative(double value)
{
    if (value < 0) {
        detail::fail(name, FailureKind::InvalidOperation, "a negative input");
    }
}

// Rounding comes after the checks, so a positive amount under half a cent passes here as 0;
// callers that need something more test the cents.
Cents amountInCents(double amount)
{
    detail::requireFinite(name, {amount});
    requireNotNegative(amount);
    return roundedCents(amount * 100);
}

// The finiteness test has to come first: an infinity equals its own truncation and would pass as
// whole.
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
    if (periods > runtime::longestTerm) {
        detail::fail(name, FailureKind::Overflow,
                     "a term above " + std::to_string(runtime::longestTerm) + " periods");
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

// Balance and balloon go to Pmt in cents, with opposite signs, so the payment comes back positive
// and in cents. At rate 0, 3,000,000 cents down to 1,000,000 over 48 periods gives 41,667.
Cents instalmentOver(double rate, int periods, Cents balance, Cents balloon)
{
    return roundedCents(Pmt(rate, periods, -static_cast<double>(balance), static_cast<double>(balloon)));
}

// A balance divided into equal parts over some periods, rounded to the cent, halves up.
Cents partOver(int periods, Cents balance)
{
    // Integer form of floor(balance / periods + 1/2), for a balance of at least 0: 100 cents over
    // 8 is 208 / 16 = 13. A balance under half a cent a period gives 0, and the last row then
    // takes it all.
    return (2 * balance + periods) / (2 * static_cast<Cents>(periods));
}

struct OneOff {
    int period;
    Cents amount;
    bool lowersInstalment;
};

struct Change {
    int period;
    double rate;
};

// Events sorted by period, two at one period refused.
template <typename Event> void sortByPeriod(std::vector<Event>& events, const char* twoAtOnePeriod)
{
    std::sort(events.begin(), events.end(),
              [](const Event& a, const Event& b) { return a.period < b.period; });
    const auto samePeriod = [](const Event& a, const Event& b) { return a.period == b.period; };
    // Sorting has made equal periods neighbours. The row loop takes one event a period from each
    // list, so a second one at the same period would never match and would block those after it.
    if (std::adjacent_find(events.begin(), events.end(), samePeriod) != events.end()) {
        detail::fail(name, FailureKind::InvalidOperation, twoAtOnePeriod);
    }
}

std::vector<OneOff> plannedOneOffs(const std::vector<OneOffPrepayment>& given, int periods)
{
    std::vector<OneOff> planned;
    planned.reserve(given.size());
    for (const OneOffPrepayment& oneOff : given) {
        planned.push_back({periodOfTerm(oneOff.period, periods), amountInCents(oneOff.amount),
                           oneOff.effect == PrepaymentEffect::LowerInstalment});
    }
    sortByPeriod(planned, "two one-off prepayments at one period");
    return planned;
}

double checkedRate(double rate)
{
    detail::requireFinite(name, {rate});
    requireNotNegative(rate);
    return rate;
}

std::vector<Change> plannedChanges(const std::vector<RateChange>& given, int periods)
{
    std::vector<Change> planned;
    planned.reserve(given.size());
    for (const RateChange& change : given) {
        requireWhole(change.period);
        // Period 1 is refused because the loan's own rate already covers it.
        if (change.period < 2 || change.period > periods) {
            detail::fail(name, FailureKind::NoResult, "a rate change outside periods 2 to the term");
        }
        planned.push_back({static_cast<int>(change.period), checkedRate(change.rate)});
    }
    sortByPeriod(planned, "two rate changes at one period");
    return planned;
}

// A loan, its prepayments and its plan, checked, in cents and whole periods.
struct Terms {
    Cents amount;
    double rate;
    int periods;
    Cents extra;
    int extraFrom;
    std::vector<OneOff> oneOffs;
    bool equalPrincipal;
    int grace;
    Cents balloon;
    std::vector<Change> rateChanges;
};

int checkedGrace(double grace, int periods)
{
    requireWhole(grace);
    // At least one period is left after the grace, so the level is never planned over 0 periods.
    if (grace >= periods) {
        detail::fail(name, FailureKind::NoResult, "a grace of the whole term or more");
    }
    return static_cast<int>(grace);
}

Cents checkedBalloon(double balloon, Cents amount, bool equalPrincipal)
{
    const Cents cents = amountInCents(balloon);
    // Compared in cents, so a balloon that rounds to the amount is accepted, and one that rounds
    // to 0 is allowed with equal principal.
    if (cents > amount) {
        detail::fail(name, FailureKind::NoResult, "a balance at maturity above the amount");
    }
    if (cents > 0 && equalPrincipal) {
        detail::fail(name, FailureKind::InvalidOperation, "equal principal with a balance at maturity");
    }
    return cents;
}

Terms checkedTerms(const Loan& loan, const Prepayments& prepayments, const RepaymentPlan& plan)
{
    const Cents amount = amountInCents(loan.amount);
    if (amount == 0) {
        detail::fail(name, FailureKind::NoResult, "no amount lent");
    }
    const double rate = checkedRate(loan.rate);
    const int periods = termOf(loan.periods);
    const bool equalPrincipal = plan.repayment == Repayment::EqualPrincipal;
    return {amount,
            rate,
            periods,
            amountInCents(prepayments.extra),
            periodOfTerm(prepayments.extraFrom, periods),
            plannedOneOffs(prepayments.oneOffs, periods),
            equalPrincipal,
            checkedGrace(plan.grace, periods),
            checkedBalloon(plan.balloon, amount, equalPrincipal),
            plannedChanges(plan.rateChanges, periods)};
}

// What the rows after the grace repay: a level instalment whose principal part is what the interest
// leaves of it (never below 0), or a level principal part with the interest on top.
class Level {
public:
    // Only a reference is kept, so the terms must outlive the Level.
    explicit Level(const Terms& terms) : m_terms(terms) {}

    // The level for the periods left of the plan from a balance, at a rate. Without interest the parts
    // are rounded down, so that the loan ends at the plan's last period, which takes the cents left.
    void plan(double rate, int periodsLeft, Cents balance)
    {
        const Cents repaid = m_terms.equalPrincipal ? balance : balance - m_terms.balloon;
        if (rate == 0) {
            m_level = std::max<Cents>(repaid, 0) / periodsLeft;
        } else {
            m_level = m_terms.equalPrincipal ? partOver(periodsLeft, balance)
                                             : instalmentOver(rate, periodsLeft, balance, m_terms.balloon);
        }
        m_unpaid = true;
    }

    Cents principal(Cents interest) const
    {
        // The level can be below the interest, or even negative once prepayments leave less than
        // the balloon: at rate 0, 5,000 cents towards 10,000 over 10 periods gives -500. The floor
        // of 0 keeps the balance from growing.
        return m_terms.equalPrincipal ? m_level : std::max<Cents>(m_level - interest, 0);
    }

    Cents instalment(Cents interest) const { return principal(interest) + interest; }

    bool keepsPrincipalThroughRateChanges() const { return m_terms.equalPrincipal; }

    // The first row after the grace that a level planned anew reaches starts a step.
    void stepAt(int period, Cents interest, std::vector<InstalmentStep>& steps)
    {
        if (m_unpaid) {
            steps.push_back({period, m_terms.equalPrincipal ? m_level : instalment(interest)});
            m_unpaid = false;
        }
    }

private:
    const Terms& m_terms;
    Cents m_level = 0;
    bool m_unpaid = false; // planned, and no row has paid it yet
};

// The period of the last row the level in force reaches from a period that opens with a balance, at a
// rate, without further prepayment: the first whose balance its principal part clears, or the plan's
// last.
int endOfPlan(const Level& level, double rate, int from, Cents balance, int last)
{
    for (int period = from; period < last; ++period) {
        const Cents principal = level.principal(roundedCents(static_cast<double>(balance) * rate));
        if (balance <= principal) {
            return period;
        }
        balance -= principal;
    }
    return last;
}

double rateOfPeriod(const Terms& terms, int period)
{
    double rate = terms.rate;
    for (const Change& change : terms.rateChanges) {
        // The changes are in ascending order, so the last one that matches is the latest in force:
        // with changes at 13 and 25, period 20 gets the rate of 13.
        if (change.period <= period) {
            rate = change.rate;
        }
    }
    return rate;
}

// The instalment the loan starts with after its grace, before any prepayment.
Cents startingInstalment(const Terms& terms)
{
    const double rate = rateOfPeriod(terms, terms.grace + 1);
    Level level(terms);
    level.plan(rate, terms.periods - terms.grace, terms.amount);
    return level.instalment(roundedCents(static_cast<double>(terms.amount) * rate));
}

} // namespace

void addRow(ScheduleTotals& totals, const ScheduleRow& row)
{
    totals.instalments += row.instalment;
    totals.interest += row.interest;
    totals.principal += row.principal;
    totals.prepayments += row.prepayment;
}

Schedule amortisationSchedule(const Loan& loan, const Prepayments& prepayments, const RepaymentPlan& plan)
{
    const Terms terms = checkedTerms(loan, prepayments, plan);
    Schedule schedule{startingInstalment(terms), {}, {}, {}, 0};
    schedule.rows.reserve(static_cast<std::size_t>(terms.periods));
    Level level(terms);
    double rate = terms.rate;
    Cents balance = terms.amount;
    Cents plannedOn = terms.amount; // the balance the rows after the grace are planned on
    int planEnd = terms.periods;    // the row that pays what is left
    bool shortened = false;         // a one-off has shortened the term
    // At a change of plan from a period that opens with a balance, a term a one-off shortened ends where
    // the level in force, at the rate before the change, would have ended it.
    const auto keepEnd = [&](double rateBefore, int from, Cents opening) {
        if (shortened) {
            planEnd = endOfPlan(level, rateBefore, from, opening, planEnd);
            schedule.keptEnd = planEnd;
        }
    };
    auto oneOff = terms.oneOffs.begin();
    auto change = terms.rateChanges.begin();
    for (int period = 1; balance > 0; ++period) {
        const bool inGrace = period <= terms.grace;
        const double rateBefore = rate;
        const bool changesRate = change != terms.rateChanges.end() && change->period == period;
        if (changesRate) {
            rate = change->rate;
            ++change;
        }
        const bool replans = changesRate && !inGrace && !level.keepsPrincipalThroughRateChanges();
        if (period == terms.grace + 1) {
            // The grace rule, at the rate before a change that plans anew from it below.
            level.plan(replans ? rateBefore : rate, terms.periods - terms.grace, plannedOn);
        }
        if (replans) {
            keepEnd(rateBefore, period, balance);
            level.plan(rate, planEnd - period + 1, balance);
        }
        ScheduleRow row{period, balance, 0, roundedCents(static_cast<double>(balance) * rate), 0, 0, 0};
        if (!inGrace) {
            level.stepAt(period, row.interest, schedule.steps);
        }
        const Cents principal = inGrace ? 0 : level.principal(row.interest);
        if (period == planEnd || (!inGrace && balance <= principal)) {
            row.principal = balance;
        } else {
            row.principal = principal;
            Cents planned = period >= terms.extraFrom ? terms.extra : 0;
            bool lowersInstalment = false;
            bool shortens = false;
            if (oneOff != terms.oneOffs.end() && oneOff->period == period) {
                planned += oneOff->amount;
                lowersInstalment = oneOff->lowersInstalment;
                shortens = !lowersInstalment && oneOff->amount > 0;
                ++oneOff;
            }
            const Cents left = balance - row.principal;
            row.prepayment = std::min(planned, left);
            row.closing = left - row.prepayment;
            if (lowersInstalment && inGrace) {
                plannedOn = row.closing;
            } else if (lowersInstalment) {
                keepEnd(rate, period + 1, left);
                level.plan(rate, planEnd - period, row.closing);
            }
            shortened = shortened || shortens;
        }
        row.instalment = row.interest + row.principal;
        addRow(schedule.totals, row);
        schedule.rows.push_back(row);
        balance = row.closing;
    }
    if (schedule.steps.size() > 1 && schedule.steps.back().period == schedule.rows.back().period) {
        schedule.steps.pop_back();
    }
    return schedule;
}

} // namespace finance
