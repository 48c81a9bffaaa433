#pragma once

#include "tarvelon/variables.h"

// The compute steps of the annuity options: the typed terms of a loan or an annuity repaid monthly,
// handed to the financial functions with the yearly fraction r as the monthly rate r / 12 and the
// amounts paid out negated. Each throws runtime::Failure where the terms admit no result.
namespace tarvelon {

float futureValue(const Variables& v);   // FV of n payments pmt and the present value pv
float totalInterest(const Variables& v); // the interest parts of all n monthly payments, summed
float periods(const Variables& v);       // NPer of payments pmt that take pv to fv
float payment(const Variables& v);       // Pmt that takes pv to fv in n periods
float lastPrincipal(const Variables& v); // the principal part of payment n
float yearlyRate(const Variables& v);    // Rate of n payments pmt, as a yearly percentage
float presentValue(const Variables& v);  // PV of n payments pmt and the future value fv

} // namespace tarvelon
