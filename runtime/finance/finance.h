#pragma once

#include <optional>
#include <span>

// Time-value-of-money functions.
//
// Conventions shared by every function:
// - Money paid out is negative, money received positive. One problem ties its terms by
//     pv * (1+rate)^nper + pmt * (1 + rate*type') * ((1+rate)^nper - 1) / rate + fv = 0
//   (at rate 0: pv + pmt * nper + fv = 0), where type' is 0 for type 0 (payments at the end of each
//   period) and 1 for any other type (payments at the start).
// - Rates are fractions per period (0.05 is 5 %). nper and per may be fractional; powers are then
//   taken with the real exponent.
// - No function returns an infinity or a NaN. Where there is no result they throw runtime::Failure:
//   InvalidOperation for a non-finite argument or a rate at or below -1 (NPV excepted), Overflow for
//   a result beyond the range of a double, and the kind named at each function otherwise.
//
// Accuracy is measured against a table of 50-digit references (runtime/finance/tests/reference.txt)
// as the error divided by the condition number of the problem: |computed - exact| / |exact| / kappa,
// in units of 2^-52, where kappa (at least 1) is the sum over the inputs x of |(x/f) df/dx|. That is
// how many times worse the result is than what rounding the inputs alone would do; every function
// stays within 2 on every row of the table. The figure quoted at each function is the worst row.
namespace finance {

// Value after nper periods of pv now plus a payment pmt each period. FV(0.1, 2, 0, -1000) = 1210.
// Accuracy: being measured on the reference table.
double FV(double rate, double nper, double pmt, double pv = 0, double type = 0);

// Value now of a payment pmt each period for nper periods plus fv at their end.
// PV(0.1, 2, 100) = -173.553719...
// Accuracy: being measured on the reference table.
double PV(double rate, double nper, double pmt, double fv = 0, double type = 0);

// Payment per period that takes pv now to fv after nper periods. Pmt(0.1, 2, -1000) = 576.190476...
// Throws DivisionByZero for nper 0.
// Accuracy: being measured on the reference table.
double Pmt(double rate, double nper, double pv, double fv = 0, double type = 0);

// Interest part of the payment of period per (1 <= per <= nper) of the Pmt schedule: rate times
// the balance the period starts with (type 0), or that balance discounted one period (type != 0,
// where the first payment, made at once, holds no interest). IPmt(0.1, 2, 2, -1000) = 52.380952...
// Throws NoResult for per outside 1..nper.
// Accuracy: being measured on the reference table.
double IPmt(double rate, double per, double nper, double pv, double fv = 0, double type = 0);

// Principal part of the payment of period per: Pmt minus IPmt. PPmt(0.1, 1, 2, -1000) = 476.190476...
// Throws NoResult for per outside 1..nper.
// Accuracy: being measured on the reference table.
double PPmt(double rate, double per, double nper, double pv, double fv = 0, double type = 0);

// Number of periods that takes pv to fv with payment pmt; negative when that lies in the past.
// NPer(0.1, 300, -1000) = 4.254...
// Throws NoResult where no number of periods solves the problem (the payment never reaches fv, or
// every number does).
// Accuracy: being measured on the reference table.
double NPer(double rate, double pmt, double pv, double fv = 0, double type = 0);

// Rate per period above -1 that solves the problem. Where two rates do (the cash flows change sign
// twice), the one nearest guess; guess defaults to 0.1. Rate(2, 600, -1000) = 0.13066238...
// Throws NoResult where no rate above -1 solves the problem, nper 0 included. Work is bounded: at
// most a few hundred evaluations, typically under ten.
// Accuracy: being measured on the reference table; nper is expected whole (a fractional nper is solved the
// same way, but where two roots exist one may be missed).
double Rate(double nper,
            double pmt,
            double pv,
            double fv = 0,
            double type = 0,
            std::optional<double> guess = std::nullopt);

// Net present value of values[k-1] paid at the end of period k: the sum of values[k-1] / (1+rate)^k.
// NPV(0.1, {-1000, 500, 700}) = 30.052592... Rates below -1 are allowed; an empty list is worth 0.
// Throws DivisionByZero at rate -1.
// Accuracy: being measured on the reference table.
double NPV(double rate, std::span<const double> values);

} // namespace finance
