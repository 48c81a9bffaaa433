// Deposits: gross interest, the tax withheld from it, and monthly crediting.

#include "runtime/finance/deposit.h"

#include "runtime/finance/growth.h"
#include "runtime/limits.h"

#include <cmath>
#include <string>

namespace finance {

using runtime::FailureKind;

namespace {

// Turns a deposit's terms into whole cents of interest, tax and payout. The public functions
// validate their inputs first; the two deposit calculations do so through one checked copy of the
// terms, with the capital already in cents. Interest paid at maturity is computed and taxed once
// over the whole span, while monthly crediting repeats that step on a growing balance. Failures
// raised here carry the same name, whichever function was called.
constexpr const char* name = "deposit";

struct Checked {
    Cents capital;
    double ratePercent;
    double taxPercent;
};

void requireTax(double taxPercent)
{
    detail::requireFinite(name, {taxPercent});
    if (taxPercent < 0 || taxPercent > 100) {
        detail::fail(name, FailureKind::InvalidOperation, "a tax outside 0..100 %");
    }
}

Checked checked(const Deposit& deposit)
{
    const Cents capital = detail::capitalInCents(name, deposit.capital);
    detail::requireYearlyRate(name, deposit.ratePercent);
    requireTax(deposit.taxPercent);
    return {capital, deposit.ratePercent, deposit.taxPercent};
}

// The range test comes before the cast, so the conversion to int cannot overflow or drop a
// fraction.
int monthsOf(double months)
{
    detail::requireFinite(name, {months});
    if (months < 0 || months > runtime::monthsOfDates || std::trunc(months) != months) {
        detail::fail(name, FailureKind::InvalidOperation,
                     "months not whole or outside 0.." + std::to_string(runtime::monthsOfDates));
    }
    return static_cast<int>(months);
}

// Throws above the limit instead of clamping; an amount equal to maxCents passes.
Cents atMost(Cents amount)
{
    if (amount > maxCents) {
        detail::fail(name, FailureKind::Overflow, "an amount above 100,000,000,000.00");
    }
    return amount;
}

DepositInterest paidAtMaturity(const Checked& deposit, Cents gross)
{
    const Cents tax = taxOn(gross, deposit.taxPercent);
    return {gross, tax, gross - tax, atMost(deposit.capital + gross - tax)};
}

} // namespace

DepositInterest depositOverMonths(const Deposit& deposit, double months, Crediting crediting)
{
    const Checked terms = checked(deposit);
    const int count = monthsOf(months);
    if (crediting == Crediting::AtMaturity) {
        return paidAtMaturity(terms, detail::simpleInterest(terms.capital, terms.ratePercent, count, 12));
    }
    DepositInterest total{0, 0, 0, terms.capital};
    for (int month = 0; month < count; ++month) {
        // 50,000.00 at 1.5 % and 15 % tax earns 62.50 in month 1, pays 9.38 (937.5 cents rounded)
        // and starts month 2 at 50,053.12. With 0 months the loop is skipped and the capital comes
        // back unchanged.
        const Cents gross = detail::simpleInterest(total.amount, terms.ratePercent, 1, 12);
        const Cents tax = taxOn(gross, terms.taxPercent);
        total.gross += gross;
        total.tax += tax;
        total.net += gross - tax;
        total.amount = atMost(total.amount + gross - tax);
    }
    return total;
}

DepositInterest depositBetween(const Deposit& deposit, Date from, Date to, DayBasis basis)
{
    const Checked terms = checked(deposit);
    detail::requireSpan(name, from, to);
    return paidAtMaturity(terms, detail::simpleInterest(terms.capital, terms.ratePercent,
                                                        daysOn(basis, from, to), yearDays(basis)));
}

Cents taxOn(Cents gross, double taxPercent)
{
    requireTax(taxPercent);
    // Multiplying before dividing keeps 10 cents at 15 % exact until rounding: 150 / 100 = 1.5.
    return roundedCents(static_cast<double>(gross) * taxPercent / 100);
}

double netRatePercent(double ratePercent, double taxPercent)
{
    detail::requireYearlyRate(name, ratePercent);
    requireTax(taxPercent);
    return ratePercent * (1 - taxPercent / 100);
}

} // namespace finance
