// The borrowing engines under the finance fuzzer: the largest loan a household may take, and keeping a loan
// against moving it.

#include "fuzz/finance_fuzzer.h"
#include "fuzz/require.h"
#include "fuzz/seed_writer.h"
#include "runtime/finance/affordability.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/finance/loan_transfer.h"
#include "runtime/finance/schedule.h"

#include <optional>
#include <variant>

namespace finance_fuzzing {

namespace {

using finance::Cents;

// The amount comes in cents and goes on in euros, 12,345 as 123.45; the three zeros leave the loan
// without fees, so the instalment is that of the rate and levy alone. A Failure thrown here
// reaches the catch in fuzzLargestLoan and counts there as a refusal of the request.
Cents instalmentOf(Cents amount, double rate, double levy, double months)
{
    return finance::amortisationSchedule(
               finance::chargedLoan({static_cast<double>(amount) / 100, rate, levy, months, 0, 0, 0}))
        .instalment;
}

// The loan fits the room, whole euros within both limits, the binding one named; a euro more than the loan
// by income would take at least the room; a higher rate never lowers the instalment.
void requireLargestLoan(const finance::BorrowingRequest& request, const finance::Affordability& found)
{
    // Equality of the two tests checks both directions: a room of 0 or less must give no loan, and
    // a room of a single cent must give one.
    require(found.loan.has_value() == (found.room > 0),
            "a loan where there is room, none where there is not");
    if (!found.loan) {
        return;
    }
    const finance::LargestLoan& loan = *found.loan;
    // Amounts are in cents, so whole euros are multiples of 100: 12,345,600 passes and 12,345,650
    // does not.
    require(withinRange(loan.loan) && loan.loan % 100 == 0, "the loan is whole euros within the range");
    require(loan.loan <= loan.byIncome && (!loan.byValue || loan.loan <= *loan.byValue),
            "the loan is within both limits");
    // The comparison is strict, so a tie is not the value's: with 90,000 by value it binds against
    // 100,000 by income, but not against 90,000.
    require((loan.limit == finance::BindingLimit::Value) == (loan.byValue && *loan.byValue < loan.byIncome),
            "the value binds where it is the lower limit");
    // An absent figure reads as 0 and passes the sign test, which leaves the first half alone to
    // decide whether it should be there.
    require(loan.ownFunds.has_value() == request.value.has_value() && loan.ownFunds.value_or(0) >= 0,
            "own funds, of 0 or more, where there is a value");
    require(loan.instalment <= found.room, "the instalment fits the room");
    // Equality is allowed because the request's stress may be 0.
    require(loan.stressInstalment >= loan.instalment, "a higher rate never lowers the instalment");
    // One euro more must still be an amount within the range, or the probe would test the range's
    // end instead of the income limit.
    if (loan.byIncome + 100 <= finance::maxCents) {
        // At least the room, not more than it: instalments are whole cents, and over 600 months
        // without interest a euro adds only about 0.17 of a cent, so the larger loan can round to
        // the same instalment.
        require(instalmentOf(loan.byIncome + 100, request.rate, request.levy, request.months) >= found.room,
                "a euro more than the loan by income takes at least the room");
    }
}

// Both columns lend and pay what their schedules do, the saving is their difference, and moving pays off
// some month exactly when it saves in all.
void requireTransfer(const finance::CurrentLoan& current,
                     const finance::TransferOffer& offer,
                     const finance::LoanTransfer& transfer)
{
    // From here on everything is in whole cents, so the sums below are compared exactly, with no
    // tolerance.
    const Cents balance = finance::roundedCents(current.balance * 100);
    const Cents upFront = transfer.earlyRepaymentFee + transfer.movingCosts;
    // With a balance of 1,000 and an upFront of 320, paying today gives a cashToday of 320 and a
    // new loan of 1,000; financing gives 0 and 1,320.
    require(transfer.cashToday == (offer.costsFinanced ? 0 : upFront) && transfer.cashToday < balance,
            "the fee and costs are paid today, less than the balance, or lent");
    require(transfer.staying.amount == balance &&
                transfer.moving.amount == (offer.costsFinanced ? balance + upFront : balance),
            "the current loan is the balance, the new one with the costs it lends");
    // The costs of moving hold the fee and moving costs whether paid today or lent, so what is
    // left after taking them off is the monthly fees.
    const Cents monthlyFees = transfer.moving.costs - upFront;
    require(monthlyFees >= 0, "the monthly fees are of 0 or more");
    // The up-front costs enter once either way: through cashToday when paid now, through the
    // amount when lent, cashToday then being 0.
    require(transfer.staying.totalPaid == balance + transfer.staying.interest &&
                transfer.moving.totalPaid ==
                    transfer.moving.amount + transfer.moving.interest + monthlyFees + transfer.cashToday,
            "each column pays back what it lends, its interest and its costs");
    require(transfer.netSaving == transfer.staying.totalPaid - transfer.moving.totalPaid,
            "the net saving is what staying pays less what moving pays");
    // A net saving of exactly 0 counts as paying off. An empty month reads as 1, which passes both
    // bounds, so only the first test judges it. With 60 months left and 120 offered, the month may
    // be as late as 120.
    for (const std::optional<int>& month : {transfer.breakEven, transfer.cashBreakEven}) {
        require(month.has_value() == (transfer.netSaving >= 0) && month.value_or(1) >= 1 &&
                    month.value_or(1) <= std::max(current.monthsLeft, offer.months),
                "moving pays off in a month of the longer loan exactly when it saves in all");
    }
    for (const double aprc : {transfer.staying.aprc, transfer.moving.aprc, transfer.offerAprc}) {
        require(std::isfinite(aprc) && aprc >= 0, "each rate of charge is a finite rate of 0 or more");
    }
}

} // namespace

template <typename Source> void fuzzLargestLoan(Source& input)
{
    // One choice of caps supplies both the loan-to-value limit and, when the later draw picks it,
    // the instalment cap.
    const finance::LendingCaps caps = input.ConsumeBool() ? finance::firstHomeCaps : finance::otherHomeCaps;
    const std::optional<double> value =
        input.ConsumeBool() ? std::optional(typed(input, 0, 1e9)) : std::nullopt;
    // Braces evaluate their items from left to right, which parentheses would not guarantee.
    // Reordering the draws here changes what existing fuzzer inputs mean.
    const finance::BorrowingRequest request{typed(input, 0, 1e7),
                                            typed(input, 0, 1e5),
                                            input.ConsumeBool() ? caps.instalments : typed(input, 0, 1),
                                            caps.loanToValue,
                                            value,
                                            typed(input, 0, 0.3),
                                            typed(input, 0, 0.012),
                                            typed(input, 0, 600),
                                            typed(input, 0, finance::highestStress)};
    try {
        requireLargestLoan(request, finance::largestLoan(request));
    } catch (const runtime::Failure&) {
        // Refusals are judged only inside these ranges; an income of 0, for example, may be
        // refused freely. The tests repeat the drawn ranges because a refusal is an error only
        // when every figure is ordinary at once.
        const bool ordinary = between(request.income, 1, 1e9) && between(request.otherInstalments, 0, 1e7) &&
                              between(request.instalmentCap, 0.01, 1) &&
                              (!value || between(*value, 1, 1e10)) && between(request.rate, 0, 0.3) &&
                              between(request.levy, 0, 0.012) && wholeBetween(request.months, 1, 600) &&
                              between(request.stress, 0, finance::highestStress);
        require(!ordinary, "a request of an ordinary income, value, rate and term is not refused");
    }
}

template <typename Source> void fuzzLoanTransfer(Source& input)
{
    const finance::CurrentLoan current{typed(input, 0, 1e9), typed(input, 0, 0.3), typed(input, 0, 0.012),
                                       typed(input, 0, 600), typed(input, 0, 0.1)};
    const finance::TransferOffer offer{typed(input, 0, 0.3), typed(input, 0, 0.012), typed(input, 0, 600),
                                       typed(input, 0, 1e4), typed(input, 0, 0.05),  typed(input, 0, 20),
                                       input.ConsumeBool()};
    // There are three ways out: a transfer, a TransferRefusal returned as a value, and a thrown
    // Failure. Each has its own check.
    try {
        const auto outcome = finance::loanTransfer(current, offer);
        if (const auto* transfer = std::get_if<finance::LoanTransfer>(&outcome)) {
            requireTransfer(current, offer, *transfer);
        } else {
            // Each refusal belongs to one way of paying: costs can reach the balance only when
            // paid today, and any other refusal is accepted only when they are lent.
            require(std::get<finance::TransferRefusal>(outcome) == finance::TransferRefusal::CostsReachBalance
                        ? !offer.costsFinanced
                        : offer.costsFinanced,
                    "costs paid today reach the balance, or costs added lend beyond the largest amount");
        }
    } catch (const runtime::Failure&) {
        // Costs above a small balance, such as 150 against 100, are ordinary here too, since that
        // case must come back as a TransferRefusal and not be thrown.
        const bool ordinary = between(current.balance, 100, 1e9) && between(current.rate, 0, 0.3) &&
                              between(current.levy, 0, 0.012) && wholeBetween(current.monthsLeft, 1, 600) &&
                              between(current.earlyRepaymentFee, 0, 0.1) && between(offer.rate, 0, 0.3) &&
                              between(offer.levy, 0, 0.012) && wholeBetween(offer.months, 1, 600) &&
                              between(offer.fixedCosts, 0, 1e4) && between(offer.costsShare, 0, 0.05) &&
                              between(offer.monthlyFee, 0, 20);
        require(!ordinary, "a transfer of an ordinary balance, rates, terms and costs is not refused");
    }
}

// The fuzzer reads its inputs, and the seed writer writes its seeds, through the same code.
template void fuzzLargestLoan(FuzzedDataProvider&);
// The template bodies stand in a source file, so callers elsewhere can link only to the
// instantiations listed; another kind of source needs its own line for each function.
template void fuzzLargestLoan(SeedWriter&);
template void fuzzLoanTransfer(FuzzedDataProvider&);
template void fuzzLoanTransfer(SeedWriter&);

} // namespace finance_fuzzing
