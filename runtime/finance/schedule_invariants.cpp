/*
 * Walks a finished schedule, or its yearly totals, from the first entry and returns a fixed text
 * for the first rule that fails. The schedule check carries a running balance and its own sums
 * along the rows, and compares them with the stored figures; it does not work out interest or
 * instalments from the rate. The steps are checked last, because that part relies on the rows
 * being present and numbered from 1. The yearly check takes the schedule's rows and totals as its
 * reference and does not check them itself.
 */
#include "runtime/finance/schedule_invariants.h"

#include <algorithm>
#include <iterator>

namespace finance {
namespace {

bool withinRange(Cents cents)
{
    return cents >= 0 && cents <= maxCents;
}

// An instalment: a part of the balance, at most the largest amount, and its interest, at most that too.
bool instalmentWithinRange(Cents cents)
{
    return cents >= 0 && cents <= 2 * maxCents;
}

// Tests a row on its own figures. The caller has already matched its opening to the running
// balance, and afterwards tests its closing against 0, so neither is range-checked here.
const char* brokenRow(const ScheduleRow& row, bool inGrace)
{
    if (!withinRange(row.interest) || !withinRange(row.principal) || !withinRange(row.prepayment)) {
        return "no row pays a negative part or one beyond the largest amount";
    }
    if (row.instalment != row.interest + row.principal) {
        return "an instalment is its interest and principal";
    }
    if (row.closing != row.opening - row.principal - row.prepayment) {
        return "a row leaves what it did not pay";
    }
    if (inGrace && row.principal != 0) {
        return "no principal is repaid within the grace";
    }
    return nullptr;
}

// What the step of a row states it pays: under equal principal its principal part, else its instalment.
Cents statedPart(const ScheduleRow& row, bool equalPrincipal)
{
    return equalPrincipal ? row.principal : row.instalment;
}

// Needs at least one row and periods numbered from 1 without gaps, which brokenInvariant
// establishes before the call.
const char* brokenSteps(const Schedule& schedule, int grace, bool equalPrincipal)
{
    const std::vector<InstalmentStep>& steps = schedule.steps;
    const int last = schedule.rows.back().period;
    if (steps.empty()) {
        return last <= grace ? nullptr : "a loan that outlasts its grace has the steps of its instalment";
    }
    if (steps.front().period != grace + 1) {
        return "the first step is on the first row after the grace";
    }
    // Equal periods count as unordered too, so finding no such pair means the periods strictly
    // increase.
    const auto unordered = [](const InstalmentStep& a, const InstalmentStep& b) {
        return a.period >= b.period;
    };
    if (std::adjacent_find(steps.begin(), steps.end(), unordered) != steps.end() ||
        steps.back().period > last || (steps.size() > 1 && steps.back().period == last)) {
        return "the steps follow each other on the rows, only the first on the last row";
    }
    auto step = steps.begin();
    // The first step is on row grace + 1 and no step lies past the last row, so begin() + grace is
    // a valid row. The last row is left out, as it pays what is left; when it is also the first
    // after the grace, the loop does not run.
    for (auto row = schedule.rows.begin() + grace; row->period < last; ++row) {
        // One move a row is enough, since step periods strictly increase and row periods rise by
        // 1.
        if (std::next(step) != steps.end() && std::next(step)->period == row->period) {
            ++step;
        }
        const Cents part = statedPart(*row, equalPrincipal);
        // After a step of 540.78, a later row may pay 500.00 but not 540.79; the step's own row
        // must pay 540.78 exactly.
        if (row->period == step->period ? part != step->amount : part > step->amount) {
            return "the row of a step pays its amount, and no row but the last pays more";
        }
        if (equalPrincipal && part != step->amount) {
            return "under equal principal every row but the last repays the step's part";
        }
    }
    return nullptr;
}

} // namespace

const char* brokenInvariant(const Schedule& schedule, const Loan& loan, const RepaymentPlan& plan)
{
    if (schedule.rows.empty() || schedule.rows.size() > static_cast<std::size_t>(loan.periods)) {
        return "a schedule has a row for some of its periods and no more";
    }
    if (!instalmentWithinRange(schedule.instalment)) {
        return "the starting instalment is within range";
    }
    const Cents amount = roundedCents(loan.amount * 100);
    const auto grace = static_cast<int>(plan.grace);
    ScheduleTotals sums{};
    Cents balance = amount;
    for (std::size_t k = 0; k < schedule.rows.size(); ++k) {
        const ScheduleRow& row = schedule.rows[k];
        if (row.period != static_cast<int>(k) + 1 || row.opening != balance) {
            return "each row opens with the balance the one before left";
        }
        if (const char* broken = brokenRow(row, row.period <= grace)) {
            return broken;
        }
        // A negative closing is caught here too, and on the last row by the test for 0 after the
        // loop.
        if (row.closing <= 0 && k + 1 != schedule.rows.size()) {
            return "the loan is paid off in its last row alone";
        }
        addRow(sums, row);
        balance = row.closing;
    }
    if (balance != 0) {
        return "the last row pays what is left";
    }
    if (sums != schedule.totals) {
        return "the totals are the columns' sums";
    }
    // Compares the columns with the loan itself: each row lowers the balance by its principal and
    // prepayment, so together they must take it from the amount to 0.
    if (sums.principal + sums.prepayments != amount) {
        return "the principal and prepayments repay the amount";
    }
    return brokenSteps(schedule, grace, plan.repayment == Repayment::EqualPrincipal);
}

const char*
brokenInvariant(const std::vector<YearTotals>& years, const Schedule& schedule, int instalmentsAYear)
{
    ScheduleTotals sums{};
    std::size_t rows = 0;
    for (std::size_t k = 0; k < years.size(); ++k) {
        const YearTotals& year = years[k];
        // The first year's number is left free, as it may be a loan year or a calendar year.
        if (k > 0 && year.year != years[k - 1].year + 1) {
            return "the years follow each other";
        }
        if (year.rows < 1 || year.rows > instalmentsAYear) {
            return "a year holds one to a year's instalments";
        }
        rows += static_cast<std::size_t>(year.rows);
        if (rows > schedule.rows.size()) {
            return "the years hold no more rows than the schedule";
        }
        // The running count less one is the index of this year's last row: after years of 9 and 12
        // rows it is 20. The tests above keep that index between 0 and the last row.
        if (year.closing != schedule.rows[rows - 1].closing) {
            return "a year leaves the balance its last row leaves";
        }
        sums.instalments += year.totals.instalments;
        sums.interest += year.totals.interest;
        sums.principal += year.totals.principal;
        sums.prepayments += year.totals.prepayments;
    }
    // Years that stop short of the last row fail here, as does an empty list for a schedule with
    // rows.
    if (rows != schedule.rows.size() || sums != schedule.totals) {
        return "the years add up to the schedule";
    }
    return nullptr;
}

} // namespace finance
