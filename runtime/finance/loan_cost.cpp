// The cost of a loan with its fees and its rate of charge, from its schedule in cents.

#include "runtime/finance/loan_cost.h"

#include "runtime/finance/growth.h"
#include "runtime/finance/root.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace finance {

using runtime::FailureKind;

namespace {

constexpr const char* name = "loanCost";

void check(const LoanOffer& offer)
{
    detail::requireFinite(name, {offer.amount, offer.rate, offer.levy, offer.months, offer.feeUpFront,
                                 offer.shareUpFront, offer.monthlyFee, offer.yearlyFee});
    const bool negative = offer.amount < 0 || offer.rate < 0 || offer.levy < 0 || offer.months < 0 ||
                          offer.feeUpFront < 0 || offer.shareUpFront < 0 || offer.monthlyFee < 0 ||
                          offer.yearlyFee < 0;
    detail::require(name, !negative, FailureKind::InvalidOperation, "a negative input");
    detail::require(name, offer.plan.rateChanges.empty(), FailureKind::InvalidOperation, "a rate change");
    detail::requireChargedTerms(name, offer);
}

// What was received less what is paid, worth at a monthly rate m, and its slope in m: received less
// the sum of paid_k v^k, and the sum of k paid_k v^(k+1), v = 1/(1+m), by Horner's rule from the last
// month.
detail::Residual shortfall(double received, std::span<const double> paid, double m)
{
    const double v = 1 / (1 + m);
    double value = 0;
    double weighted = 0;
    for (std::size_t k = paid.size(); k > 0; --k) {
        value = (value + paid[k - 1]) * v;
        weighted = (weighted + static_cast<double>(k) * paid[k - 1]) * v;
    }
    return {received - value, weighted * v};
}

// The monthly rate at which what is paid is worth what was received: the one root of the shortfall,
// which rises with m from at most 0 at m = 0.
double monthlyRate(double received, std::span<const double> paid)
{
    const auto residual = [&](double m) { return shortfall(received, paid, m); };
    if (residual(0).value >= 0) {
        return 0;
    }
    double low = 0;
    double high = 0.01;
    while (residual(high).value <= 0) {
        low = high;
        high *= 2;
        detail::require(name, std::isfinite(high), FailureKind::Overflow, "a rate of charge beyond a double");
    }
    return detail::bracketedRoot(residual, low, high, -1, (low + high) / 2);
}

double upFrontFees(const LoanOffer& offer)
{
    return offer.feeUpFront + offer.amount * offer.shareUpFront;
}

} // namespace

Cents feesDueWith(const LoanOffer& offer, int month)
{
    return roundedCents(100 * offer.monthlyFee) +
           ((month - 1) % 12 == 0 ? roundedCents(100 * offer.yearlyFee) : 0);
}

Cents feesOver(const LoanOffer& offer, std::size_t months)
{
    const auto count = static_cast<Cents>(months);
    return roundedCents(100 * upFrontFees(offer)) + count * roundedCents(100 * offer.monthlyFee) +
           (count + 11) / 12 * roundedCents(100 * offer.yearlyFee);
}

double chargedRate(const LoanOffer& offer)
{
    return offer.rate + offer.levy;
}

bool chargedRateAllowed(const LoanOffer& offer)
{
    // Two fractions of typed percentages carry an error of half a unit in their last place each.
    return chargedRate(offer) <= highestRateAndLevy * (1 + 2 * std::numeric_limits<double>::epsilon());
}

namespace detail {

void requireChargedTerms(const char* function, const LoanOffer& offer)
{
    if (std::trunc(offer.months) != offer.months || offer.months < 1 || offer.months > longestLoanMonths) {
        fail(function, FailureKind::InvalidOperation, "a term that is not 1 to 600 whole months");
    }
    if (offer.levy > highestLevy) {
        fail(function, FailureKind::InvalidOperation, "a levy above 10 %");
    }
    if (!chargedRateAllowed(offer)) {
        fail(function, FailureKind::InvalidOperation, "a rate and levy above 100 %");
    }
}

} // namespace detail

bool feesLeaveALoan(const LoanOffer& offer)
{
    // Compared before rounding too, so that fees beyond the largest amount are never rounded.
    const double fees = upFrontFees(offer);
    return fees < offer.amount && roundedCents(100 * fees) < roundedCents(100 * offer.amount);
}

double yearlyRateOfCharge(double received, std::span<const double> paid)
{
    return detail::finiteResult(name, std::expm1(12 * std::log1p(monthlyRate(received, paid))));
}

Loan chargedLoan(const LoanOffer& offer)
{
    return {offer.amount, chargedRate(offer) / 12, offer.months};
}

LoanCost loanCost(const LoanOffer& offer)
{
    check(offer);
    const Schedule schedule = amortisationSchedule(chargedLoan(offer), {}, offer.plan);
    const Cents amount = schedule.totals.principal;
    detail::require(name, feesLeaveALoan(offer), FailureKind::NoResult,
                    "fees up front of at least the amount");
    const Cents upFront = roundedCents(100 * upFrontFees(offer));
    const Cents monthly = roundedCents(100 * offer.monthlyFee);

    std::vector<double> paid;
    paid.reserve(schedule.rows.size());
    for (const ScheduleRow& row : schedule.rows) {
        // No instalment the window shows goes beyond the largest amount: a short loan of nearly the
        // largest amount under equal principal would, as equal instalments are refused for it.
        detail::require(name, row.instalment <= maxCents, FailureKind::Overflow,
                        "an instalment beyond the largest amount");
        paid.push_back(static_cast<double>(row.instalment + feesDueWith(offer, row.period)));
    }
    const Cents fees = feesOver(offer, schedule.rows.size());
    const double aprc = yearlyRateOfCharge(static_cast<double>(amount - upFront), paid);

    return {offer.plan.grace > 0 ? schedule.rows.front().instalment : 0,
            schedule.instalment,
            schedule.rows.back().instalment,
            schedule.instalment + monthly,
            schedule.totals.interest,
            fees,
            schedule.totals.interest + fees,
            schedule.totals.instalments + fees,
            aprc};
}

} // namespace finance
