#pragma once

#include <optional>
#include <span>

// Time-value-of-money functions.
//
// Conventions shared by every function:
// - Money paid out is negative, money received positive. One problem ties its terms by
//     pv (1+rate)^nper + pmt (1 + rate s) ((1+rate)^nper - 1) / rate + fv = 0
//   (at rate 0: pv + pmt nper + fv = 0), where s is 0 for type 0 (each payment at the end of its
//   period) and 1 for any other type (at its start).
// - Rates are fractions per period (0.05 is 5 %). nper and per may be fractional: powers are then
//   taken with the real exponent, and the balance between two whole periods follows the same curve.
// - Rates at or below -1 are allowed too, wherever the equation has a value. At -1, (1+rate)^x is 0 for
//   x > 0 (each period takes all that stands) and 1 for x = 0; 0 to a negative power throws
//   DivisionByZero. Below -1 the base is negative: nper and per must be whole (InvalidOperation
//   otherwise), and (1+rate)^x is (-1)^x |1+rate|^x.
// - No function returns an infinity or a NaN. Where there is no result they throw runtime::Failure:
//   InvalidOperation for an argument that is not finite, Overflow for a result beyond the range of a
//   double, and the kinds named at each function.
//
// Accuracy is measured against 50-digit references (runtime/finance/tests/reference.txt, 2,300 to
// 3,000 problems per function, rates at or below -1 among them, written by
// tools/finance_reference/generate.py) in units of what rounding the inputs alone would cause:
// |computed - exact| / |exact| / (2^-52 max(1, kappa)), where kappa, the condition number, is the
// sum over the inputs x (type excepted) of |(x / f) df/dx|; below rate -1, nper and per enter it
// through |1+rate|^x, the sign (-1)^x held. Every row must stay within 2; each function's worst row
// is quoted with it.
namespace finance {

// Value after nper periods of pv now and a payment pmt each period: -(pv (1+r)^n + pmt (1 + r s)
// ((1+r)^n - 1) / r). FV(0.1, 2, 0, -1000) = 1210.
// Sign: positive for money received at the end, as 1210 is for 1000 paid out now.
// At rate -1, for nper above 0, only a payment at the end of the last period is left:
// FV(-1, 10, 100, 1000) = -100.
// Accuracy: worst 0.92 units.
double FV(double rate, double nper, double pmt, double pv = 0, double type = 0);

// Value now of a payment pmt each period for nper periods and fv at their end.
// PV(0.1, 2, 100) = -173.553719...
// Sign: negative for money paid out now, as for the 173.55 that buys two receipts of 100.
// Throws DivisionByZero at rate -1 for nper other than 0: nothing now is left at the end. At rate -2,
// (1+rate)^nper is 1 for an even nper: PV(-2, 24, 100, 400, 1) = -400.
// Accuracy: worst 0.83 units.
double PV(double rate, double nper, double pmt, double fv = 0, double type = 0);

// Payment each period that takes pv now to fv after nper periods. Pmt(0.1, 2, -1000) = 576.190476...
// Sign: positive for payments received, as on 1000 lent (pv -1000).
// At rate -1 the last payment alone makes fv: Pmt(-1, 36, 25000) = 0.
// Throws DivisionByZero for nper 0, and where the divisor (1 + rate s)((1+rate)^nper - 1) is 0: at
// rate -1 for payments at the start, at rate -2 for an even nper.
// Accuracy: worst 0.93 units.
double Pmt(double rate, double nper, double pv, double fv = 0, double type = 0);

// Interest part of payment per (1 <= per <= nper) of the Pmt schedule: rate times the balance the
// period starts with (type 0), or that balance discounted one period (type != 0, where the first
// payment is made at once and holds no interest, so per 1 gives 0). IPmt(0.1, 2, 2, -1000) = 52.380952...
// Sign: that of the payment.
// At rate -1 the interest takes the whole balance: pv for per 1, -fv (the payment) after.
// Throws NoResult for per outside 1..nper (nper below 1 included), and as Pmt does where the
// payment has no value.
// Accuracy: worst 0.75 units, nper up to 10^7.
double IPmt(double rate, double per, double nper, double pv, double fv = 0, double type = 0);

// Principal part of payment per: Pmt less IPmt. PPmt(0.1, 1, 2, -1000) = 476.190476...
// Sign: that of the payment.
// At rate -1: -(pv + fv) for per 1, 0 after.
// Throws NoResult for per outside 1..nper (nper below 1 included), and as Pmt does where the
// payment has no value.
// Accuracy: worst 0.94 units, nper up to 10^7.
double PPmt(double rate, double per, double nper, double pv, double fv = 0, double type = 0);

// Number of periods that takes pv to fv with the payment pmt; negative where that lies in the past.
// NPer(0.1, 300, -1000) = 4.254...
// Throws NoResult where no number of periods solves the problem: the payment never brings pv to fv
// (at most it pays the interest, or it is 0 at rate 0), or every number does. Throws
// InvalidOperation for a rate at or below -1, where (1+rate)^n is 0 or changes sign with n: no
// continuous quantity to solve for.
// Sign: pmt and pv of opposite signs for the usual loan or saving plan.
// Accuracy: worst 1.01 units.
double NPer(double rate, double pmt, double pv, double fv = 0, double type = 0);

// Rate per period above -1 that solves the problem; where two do (cash flows that change sign
// twice), the one nearest guess, which defaults to 0.1. Rate(2, 600, -1000) = 0.13066238...
// Sign: pmt, pv and fv in the shared convention; for a loan pv and pmt have opposite signs.
// Throws NoResult where no rate solves it (cash flows of one sign; two sign changes that never
// reach fv; nper 0; a root closer to -1, or larger, than a double can tell) or every rate does.
// A negative nper is the same problem seen from its end. The work is bounded: at most about 600
// evaluations of the residual, 7 to 10 on ordinary loans.
// Accuracy: worst 1.21 units, for whole nper. A fractional nper (not in the table) is searched over
// the whole range of rates for a sign change or a minimum below 0: what is returned is a root, but
// of several one may be missed.
double Rate(double nper,
            double pmt,
            double pv,
            double fv = 0,
            double type = 0,
            std::optional<double> guess = std::nullopt);

// Net present value of values[k-1] paid at the end of period k: the sum of values[k-1] / (1+rate)^k.
// NPV(0.1, {-1000, 500, 700}) = 30.052592... A rate below -1 is allowed; no values are worth 0.
// Sign: the values' own convention, kept in the result.
// Throws DivisionByZero at rate -1.
// Accuracy: worst 0.48 units (the sum is exact to the last rounding).
double NPV(double rate, std::span<const double> values);

} // namespace finance
