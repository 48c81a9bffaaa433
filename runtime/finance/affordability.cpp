// The largest loan a household's income and a home's value allow, with its instalment under stress.

#include "runtime/finance/affordability.h"

#include "runtime/finance/finance.h"
#include "runtime/finance/growth.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/finance/schedule.h"

#include <cmath>

namespace finance {

using runtime::FailureKind;

namespace {

constexpr const char* name = "largestLoan";

bool isShare(double share)
{
    return share > 0 && share <= 1;
}

// A loan of an amount at a rate, on the request's levy and term, without fees.
LoanOffer offerOf(Cents amount, double rate, const BorrowingRequest& request)
{
    return {static_cast<double>(amount) / 100, rate, request.levy, request.months, 0, 0, 0};
}

void check(const BorrowingRequest& request)
{
    detail::requireFinite(name, {request.income, request.otherInstalments, request.instalmentCap,
                                 request.loanToValue, request.value.value_or(1), request.rate, request.levy,
                                 request.months, request.stress});
    const bool negative = request.income < 0 || request.otherInstalments < 0 || request.rate < 0 ||
                          request.levy < 0 || request.months < 0 || request.stress < 0;
    detail::require(name, !negative, FailureKind::InvalidOperation, "a negative input");
    detail::require(name, isShare(request.instalmentCap) && isShare(request.loanToValue),
                    FailureKind::InvalidOperation, "a cap outside 0 to 100 %");
    detail::require(name, request.value.value_or(1) > 0, FailureKind::InvalidOperation,
                    "a value of 0 or less");
    detail::requireChargedTerms(name, offerOf(0, request.rate, request));
    detail::require(name, request.stress <= highestStress, FailureKind::InvalidOperation,
                    "a stress above 10 points");
}

// Whole euros, in cents, of a figure in euros of 0 or more. A figure short of a whole euro by at most
// 1e-15 of its size counts as that euro: it is the binary image of a decimal figure (200,000.00 × 0.9).
Cents wholeEuros(double euros)
{
    const double whole = std::floor(euros);
    const double up = euros - whole >= 1 - 1e-15 * euros ? 1 : 0;
    return static_cast<Cents>(whole + up) * 100;
}

Cents instalmentOf(Cents amount, double rate, const BorrowingRequest& request)
{
    return amount > 0 ? amortisationSchedule(chargedLoan(offerOf(amount, rate, request))).instalment : 0;
}

// (instalment + other instalments) × 12 / income, in hundredths of a percent, halves up.
std::int64_t shareOfIncome(Cents instalment, Cents other, Cents income)
{
    return (2 * (instalment + other) * 12 * 10000 + income) / (2 * income);
}

} // namespace

Affordability largestLoan(const BorrowingRequest& request)
{
    check(request);
    const Cents income = roundedCents(request.income * 100);
    detail::require(name, income > 0, FailureKind::NoResult, "an income of less than a cent");
    const Cents other = roundedCents(request.otherInstalments * 100);
    const Cents room = roundedCents(static_cast<double>(income) * request.instalmentCap / 12) - other;
    if (room <= 0) {
        return {room, std::nullopt};
    }

    const double monthlyRate = chargedLoan(offerOf(0, request.rate, request)).rate;
    Cents byIncome = wholeEuros(-PV(monthlyRate, request.months, static_cast<double>(room) / 100));
    if (byIncome <= maxCents) {
        while (byIncome > 0 && instalmentOf(byIncome, request.rate, request) > room) {
            byIncome -= 100;
        }
    }
    const std::optional<Cents> value =
        request.value ? std::optional(roundedCents(*request.value * 100)) : std::nullopt;
    const std::optional<Cents> byValue =
        value ? std::optional(wholeEuros(static_cast<double>(*value) * request.loanToValue / 100))
              : std::nullopt;
    const bool valueBinds = byValue && *byValue < byIncome;
    const Cents loan = valueBinds ? *byValue : byIncome;
    detail::require(name, loan <= maxCents, FailureKind::Overflow, "a loan above 100,000,000,000.00");
    const std::optional<Cents> ownFunds = value ? std::optional(*value - loan) : std::nullopt;

    const Cents instalment = instalmentOf(loan, request.rate, request);
    const Cents stressInstalment = instalmentOf(loan, request.rate + request.stress, request);
    return {room,
            LargestLoan{byIncome, byValue, loan, valueBinds ? BindingLimit::Value : BindingLimit::Income,
                        ownFunds, instalment, shareOfIncome(instalment, other, income), stressInstalment,
                        shareOfIncome(stressInstalment, other, income)}};
}

} // namespace finance
