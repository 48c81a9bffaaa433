// The loan engines under the finance fuzzer: the amortisation schedule with its plan and prepayments, its
// due dates and yearly totals, and the cost of a loan with its rate of charge.

#include "fuzz/finance_fuzzer.h"
#include "fuzz/require.h"
#include "fuzz/seed_writer.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/finance/schedule.h"
#include "runtime/finance/schedule_dates.h"
#include "runtime/finance/schedule_invariants.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

namespace finance_fuzzing {

namespace {

using finance::Cents;

// The three arguments of amortisationSchedule, drawn as one so that fuzzSchedule and
// fuzzScheduleDates read the same leading layout.
struct ScheduleInput {
    finance::Loan loan;
    finance::Prepayments prepayments;
    finance::RepaymentPlan plan;
};

// A loan as the schedule window passes it: amounts in currency units, a rate per period, a term, and up to
// three one-offs and three rate changes.
template <typename Source> ScheduleInput scheduleInput(Source& input)
{
    // A braced list is evaluated left to right, so the draws come as amount, rate, periods, extra
    // and first period of the extra. The seeds list their values in that order; reordering the
    // draws would give saved inputs another meaning.
    ScheduleInput drawn{{typed(input, 0, 1e11), typed(input, 0, 0.02), typed(input, 0, 480)},
                        {typed(input, 0, 1e4), typed(input, 0, 480), {}},
                        {}};
    // The count is drawn once, ahead of its items; 0 draws nothing more. A seed's 1, 24, 10000, 1
    // is a single one-off of 10000 in period 24 that lowers the instalment.
    for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
        const double period = typed(input, 0, 480);
        const double amount = typed(input, 0, 1e5);
        const auto effect = input.ConsumeBool() ? finance::PrepaymentEffect::LowerInstalment
                                                : finance::PrepaymentEffect::ShortenTerm;
        drawn.prepayments.oneOffs.push_back({period, amount, effect});
    }
    drawn.plan.repayment =
        input.ConsumeBool() ? finance::Repayment::EqualPrincipal : finance::Repayment::EqualInstalments;
    drawn.plan.grace = typed(input, 0, 60);
    drawn.plan.balloon = typed(input, 0, 1e11);
    for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
        const double period = typed(input, 0, 480);
        // The period is drawn in its own statement before the rate: 1, 61, 0.006 is one change, to
        // 0.006 at period 61.
        drawn.plan.rateChanges.push_back({period, typed(input, 0, 0.02)});
    }
    return drawn;
}

// Due dates that exist in the supported span, one every 12 / f months counted from the disbursement, on
// its day or the month's last.
void requireDueDates(const std::vector<finance::Date>& dates,
                     finance::Date disbursement,
                     int instalmentsAYear,
                     int periods)
{
    using namespace std::chrono;
    // Comes before the loop, which walks only the dates it is given and would pass a list that is
    // too short.
    require(dates.size() == static_cast<std::size_t>(periods), "a due date for every period");
    for (std::size_t k = 0; k < dates.size(); ++k) {
        const finance::Date due = dates[k];
        require(finance::isSupportedDate(due), "a due date exists and lies in the supported span");
        // From 31 January 2025 with 4 instalments a year, row 0 is 1 * (12 / 4) = 3 months on, in
        // April. The caller gets here only once dueDates has accepted the count, which it may have
        // drawn as 0.
        require(monthNumber(due) - monthNumber(disbursement) ==
                    static_cast<int>(k + 1) * (12 / instalmentsAYear),
                "row k falls due k periods after the disbursement");
        const year_month_day_last last{due.year(), month_day_last{due.month()}};
        // The day is measured from the disbursement, not from the row before: 31 January gives 30
        // April, then 31 July again, so a shortened month must not carry over.
        require(due.day() == std::min(disbursement.day(), last.day()),
                "on the disbursement's day or the month's last");
    }
}

// The costs of an offer: its schedule's instalments and interest under its plan, its fees, and the rate
// of charge that makes what is paid worth what was received.
void requireCostOf(const finance::LoanOffer& offer, const finance::LoanCost& cost)
{
    // Worked out afresh, without prepayments, so that the figures of loanCost are held against a
    // schedule it did not hand over. A Failure raised here reaches the catch of fuzzLoanCost like
    // one from loanCost itself.
    const finance::Schedule schedule =
        finance::amortisationSchedule(finance::chargedLoan(offer), {}, offer.plan);
    const Cents amount = schedule.totals.principal;
    // The cost holds no separate monthly or up-front fee here, so both are recovered by
    // subtraction: the monthly one from the payment less the instalment, the up-front one from all
    // fees less those due with the rows.
    const Cents monthly = cost.monthlyPayment - cost.instalment;
    Cents withInstalments = 0;
    for (const finance::ScheduleRow& row : schedule.rows) {
        withInstalments += finance::feesDueWith(offer, row.period);
    }
    const Cents upFront = cost.fees - withInstalments;
    requireInvariant(finance::brokenInvariant(schedule, finance::chargedLoan(offer), offer.plan));
    // A total smaller than its parts shows as a negative difference and fails here. Up-front fees
    // below the amount also keep what is received above 0, which the relative tolerance at the end
    // needs.
    require(withinRange(cost.instalment) && withinRange(monthly) && withinRange(upFront) && upFront < amount,
            "instalments and fees of 0 to the largest amount, less up front than is lent");
    require(cost.instalment == schedule.instalment &&
                cost.lastInstalment == schedule.rows.back().instalment &&
                cost.graceInstalment == (offer.plan.grace > 0 ? schedule.rows.front().instalment : 0) &&
                cost.interest == schedule.totals.interest,
            "the instalments and interest are the charged schedule's");
    require(cost.costOfCredit == cost.interest + cost.fees && cost.totalPayable == amount + cost.costOfCredit,
            "the cost of credit is interest and fees, what is payable the amount and that cost");
    require(std::isfinite(cost.aprc) && cost.aprc >= 0, "the rate of charge is a finite rate of 0 or more");

    // At the rate of charge what is paid each month is worth, now, what was received.
    const double m = std::expm1(std::log1p(cost.aprc) / 12);
    const double received = static_cast<double>(amount - upFront);
    double worth = 0;
    // Discounts from the last row back, one month a turn, so that row k ends up divided by (1 + m)
    // k times. Two payments of 100 at m = 0.01 give 100 / 1.01 = 99.01, then 199.01 / 1.01 =
    // 197.04. Counting k down to 1 and reading k - 1 keeps the unsigned index from wrapping.
    for (std::size_t k = schedule.rows.size(); k > 0; --k) {
        const finance::ScheduleRow& row = schedule.rows[k - 1];
        worth =
            (worth + static_cast<double>(row.instalment + finance::feesDueWith(offer, row.period))) / (1 + m);
    }
    // The tolerance is relative: 0.01 cents on 1,000,000 cents received. A NaN makes the
    // comparison false, so it fails too.
    require(std::fabs(worth - received) <= 1e-8 * received, "the rate of charge is the root of the flows");
}

} // namespace

// Does not use checked, which would accept every refusal: here a Failure is accepted only if the
// loan is not a plain one.
template <typename Source> void fuzzSchedule(Source& input)
{
    // Drawn outside the try, so that the catch can still judge the input that was refused.
    const ScheduleInput drawn = scheduleInput(input);
    try {
        const finance::Schedule schedule =
            finance::amortisationSchedule(drawn.loan, drawn.prepayments, drawn.plan);
        requireInvariant(finance::brokenInvariant(schedule, drawn.loan, drawn.plan));
    } catch (const runtime::Failure&) {
        const finance::Loan& loan = drawn.loan;
        // The term is tested before it bounds the extra's first period. The kind of repayment is
        // not tested, so equal principal counts as plain too; any grace, balloon, one-off or rate
        // change does not.
        const bool plain = between(loan.amount, 0.01, 1e9) && between(loan.rate, 0, 0.02) &&
                           wholeBetween(loan.periods, 1, 480) && drawn.prepayments.extra == 0 &&
                           wholeBetween(drawn.prepayments.extraFrom, 1, loan.periods) &&
                           drawn.prepayments.oneOffs.empty() && drawn.plan.grace == 0 &&
                           drawn.plan.balloon == 0 && drawn.plan.rateChanges.empty();
        require(!plain, "a plain loan of an ordinary amount, rate and term is not refused");
    }
}

template <typename Source> void fuzzScheduleDates(Source& input)
{
    const ScheduleInput drawn = scheduleInput(input);
    const finance::Date disbursement = date(input);
    // Half the choices go to 12, 4, 2 or 1; the others take -1 to 13, with 0 and counts that do
    // not divide 12.
    const int instalmentsAYear =
        input.ConsumeBool() ? input.PickValueInArray({12, 4, 2, 1}) : input.ConsumeIntegralInRange(-1, 13);
    checked([&] {
        const finance::Schedule schedule =
            finance::amortisationSchedule(drawn.loan, drawn.prepayments, drawn.plan);
        // Stands after amortisationSchedule so that a term it refuses is never cast: converting a
        // double beyond int's range is undefined.
        const int periods = static_cast<int>(drawn.loan.periods);
        const std::vector<finance::Date> dates = finance::dueDates(disbursement, instalmentsAYear, periods);
        requireDueDates(dates, disbursement, instalmentsAYear, periods);
        requireInvariant(finance::brokenInvariant(finance::loanYearTotals(schedule, instalmentsAYear),
                                                  schedule, instalmentsAYear));
        requireInvariant(finance::brokenInvariant(finance::calendarYearTotals(schedule, dates), schedule,
                                                  instalmentsAYear));
    });
}

template <typename Source> void fuzzLoanCost(Source& input)
{
    // Drawn in the order amount, rate, levy, months, fee up front, its share, monthly fee; the
    // yearly fee and the plan follow, as in the seeds.
    finance::LoanOffer offer{typed(input, 0, 1e11), typed(input, 0, 0.3),   typed(input, 0, 0.012),
                             typed(input, 0, 600),  typed(input, 0, 10000), typed(input, 0, 0.05),
                             typed(input, 0, 20)};
    offer.yearlyFee = typed(input, 0, 100);
    offer.plan.repayment =
        input.ConsumeBool() ? finance::Repayment::EqualPrincipal : finance::Repayment::EqualInstalments;
    offer.plan.grace = typed(input, 0, 600);
    offer.plan.balloon = typed(input, 0, 1e11);
    try {
        requireCostOf(offer, finance::loanCost(offer));
    } catch (const runtime::Failure&) {
        // Narrower than the draws, whose amounts reach 1e11. Up-front fees stay within 30% of the
        // amount (250 + 50 on 1000), grace leaves at least one month to repay in, and a balloon
        // goes only with equal instalments. NaN fails every comparison, so it is never ordinary.
        const bool ordinary =
            between(offer.amount, 100, 1e9) && between(offer.rate, 0, 0.3) && between(offer.levy, 0, 0.012) &&
            wholeBetween(offer.months, 1, 600) && between(offer.feeUpFront, 0, offer.amount / 4) &&
            between(offer.shareUpFront, 0, 0.05) && between(offer.monthlyFee, 0, 20) &&
            between(offer.yearlyFee, 0, 100) && wholeBetween(offer.plan.grace, 0, offer.months - 1) &&
            between(offer.plan.balloon, 0, offer.amount) &&
            (offer.plan.repayment == finance::Repayment::EqualInstalments || offer.plan.balloon == 0);
        require(!ordinary, "an offer of an ordinary amount, rate, term, plan and fees is not refused");
    }
}

// The fuzzer reads its inputs, and the seed writer writes its seeds, through the same code.
template void fuzzSchedule(FuzzedDataProvider&);
// The header only declares these templates, so each source type needs its instance here for the
// calls in fuzzFinance to link.
template void fuzzSchedule(SeedWriter&);
template void fuzzScheduleDates(FuzzedDataProvider&);
template void fuzzScheduleDates(SeedWriter&);
template void fuzzLoanCost(FuzzedDataProvider&);
template void fuzzLoanCost(SeedWriter&);

} // namespace finance_fuzzing
