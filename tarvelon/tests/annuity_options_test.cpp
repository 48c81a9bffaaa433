/*
 * Runs the annuity options, Option5 to Option11, with scripted answers and compares the boxes
 * shown, from the first question to the result or the error. The helpers at the top spell out the
 * questions and wrap a number in the wording of its result, so a row of the table holds little
 * more than answers and expected boxes. One parameterised test serves all the rows.
 */
#include "tarvelon_fixture.h"

using namespace tarvelon::testing;
using runtime::testing::input;

namespace {

const Box askR = input("Dose epitokio r:", "R");
const Box askN = input("Dose tis periodous pliromon n:", "N");
const Box askMonths = input("Dose ton arithmo, olon ton miniaion pliromon:", "Mines Pliromon");
const Box askPmt = input("Dose to poso pliromis kathe periodou PMT:", "Poso pliromis");
const Box askPv = input("Dose tin parousa aksia PV:", "Parousa aksia");
const Box askLoan = input("Dose tin parousa aksia tou daneiou pv:", "Parousa aksia");
const Box askFv = input("Dose tin mellontiki aksia tou daneiou fv:", "Mellontiki aksia");
const Box askType =
    input("Dose 0, ean i pliromi ginetai sto telos tis xronikis periodou, allios dose 1:", "Type");

Box fv(const char* number)
{
    return result(QStringLiteral("I mellontiki timi tis etisias prosodou einai: FV= ") + number,
                  "Mellontiki etisia dosi");
}

// The total over all the months: twelve payments of 88.84879 make about 1066.185, of which 1000
// repays the loan and 66.185 is interest.
Box interest(const char* number)
{
    return result(QStringLiteral("O tokos tou daneiou einai:") + number, "Tokos");
}

// The count need not be whole: paying 88.85, slightly more than the exact 88.84879, clears the
// loan in 11.99983 months.
Box periods(const char* number)
{
    return result(QStringLiteral("O arithmos ton xronikon periodon, ton doseon, einai: ") + number,
                  "Xronikes Periodoi");
}

// Serves Option8 and Option9 alike. Option8 gives the whole payment, 88.84879; Option9 gives the
// principal within the last one, 88.84879 / 1.01 = 87.9691, since that month still bears 1 %
// interest on what is left.
Box payment(const char* number)
{
    return result(QStringLiteral("I miniaia pliromi tis dosis einai:") + number, "Poso tis dosis");
}

// The number is a yearly percentage, 12.00259 for the loan, and not the fraction 0.12 or the
// monthly 1.
Box rate(const char* number)
{
    return result(QStringLiteral("To epitokio tou daneiou einai r= ") + number + " %", "Epitokio Daneismou");
}

Box pv(const char* number)
{
    return result(QStringLiteral("I parousa aksia einai PV: ") + number, "Parousa Aksia");
}

// The rates in the cases are yearly and are divided by 12 for a month, so 12 is 0.12 a year and
// 0.01 a month. The edge cases follow from that: a payment of 5 never covers the 10 of monthly
// interest on 1000, 1.01 to the power 32767 is far above the 32-bit float range, and -12 makes a
// monthly factor of 0, by which a present value cannot be divided.
class AnnuityOptions : public OptionCases {};

// In the case of the interest sum at 1200 %, the monthly rate is 1: the first month bears 3e38,
// which still fits a 32-bit float, and the second 2e38, which takes the sum to 5e38, beyond the
// limit of about 3.4e38.
TEST_P(AnnuityOptions, ShowsEveryBoxInOrder)
{
    const Case& c = GetParam();
    // The boxes are compared as one ordered list, so an extra, missing or swapped question fails
    // as surely as a wrong number.
    EXPECT_EQ(calculate(c.option, c.answers), c.boxes);
}

// A loan of 1000 at 12 % a year, repaid in 12 monthly payments at the end of each month; the texts
// are those of a 200-digit evaluation of the same 32-bit inputs, rounded to 32 bits.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AnnuityOptions, ::testing::Values(
    Case{"FutureValueOf12DepositsOf100",     "Option5",  {"12", "12", "100", "0", "0"},       {askR, askN, askPmt, askPv, askType, fv("1268.25")}},
    Case{"TotalInterestOfTheLoan",           "Option6",  {"12", "12", "1000", "0", "0"},      {askR, askMonths, askLoan, askFv, askType, interest("66.18547")}},
    Case{"RateTypedAsAFraction",             "Option6",  {"0.12", "12", "1000", "0", "0"},    {askR, askMonths, askLoan, askFv, askType, interest("66.18547")}},
    Case{"TotalInterestOver32767Months",     "Option6",  {"12", "32767", "1000", "0", "0"},   {askR, askMonths, askLoan, askFv, askType, interest("326671.1")}},
    Case{"PeriodsOfPayments",                "Option7",  {"12", "88.85", "1000", "0", "0"},   {askR, askPmt, askLoan, askFv, askType, periods("11.99983")}},
    Case{"PaymentOfTheLoan",                 "Option8",  {"12", "12", "1000", "0", "0"},      {askR, askN, askLoan, askFv, askType, payment("88.84879")}},
    Case{"RateOf1IsAWholeYearlyFraction",    "Option8",  {"1", "12", "1000", "0", "0"},       {askR, askN, askLoan, askFv, askType, payment("134.9958")}},
    Case{"RateOf1Point5IsAPercentage",       "Option8",  {"1.5", "12", "1000", "0", "0"},     {askR, askN, askLoan, askFv, askType, payment("84.01197")}},
    Case{"RateOf0Point05IsAFraction",        "Option8",  {"0.05", "12", "1000", "0", "0"},    {askR, askN, askLoan, askFv, askType, payment("85.60748")}},
    Case{"PrincipalOfTheLastPayment",        "Option9",  {"12", "12", "1000", "0", "0"},      {askR, askMonths, askLoan, askFv, askType, payment("87.9691")}},
    Case{"PrincipalOfPayment32767",          "Option9",  {"12", "32767", "1000", "0", "0"},   {askR, askMonths, askLoan, askFv, askType, payment("9.90099")}},
    Case{"YearlyRateOfTheLoan",              "Option10", {"12", "88.85", "1000", "0", "0"},   {askN, askPmt, askLoan, askFv, askType, rate("12.00259")}},
    Case{"PresentValueOfPayments",           "Option11", {"12", "12", "88.85", "0", "0"},     {askR, askN, askPmt, askFv, askType, pv("1000.014")}},
    Case{"FutureValueBeyondFloatRange",      "Option5",  {"12", "32767", "100", "0", "0"},    {askR, askN, askPmt, askPv, askType, noResult}},
    Case{"NoPaymentsNoInterest",             "Option6",  {"12", "0", "1000", "0", "0"},       {askR, askMonths, askLoan, askFv, askType, interest("0")}},
    Case{"InterestSumBeyondFloatRange",      "Option6",  {"1200", "2", "3e38", "0", "0"},     {askR, askMonths, askLoan, askFv, askType, noResult}},
    Case{"InterestAtAMonthlyRateOfMinus1",   "Option6",  {"-12", "12", "1000", "0", "0"},     {askR, askMonths, askLoan, askFv, askType, interest("-1000")}},
    Case{"PaymentBelowTheInterestNeverEnds", "Option7",  {"12", "5", "1000", "0", "0"},       {askR, askPmt, askLoan, askFv, askType, noResult}},
    Case{"PaymentOverNoPeriods",             "Option8",  {"12", "0", "1000", "0", "0"},       {askR, askN, askLoan, askFv, askType, noResult}},
    Case{"NoPaymentsNoPrincipal",            "Option9",  {"12", "-3", "1000", "0", "0"},      {askR, askMonths, askLoan, askFv, askType, noResult}},
    Case{"RateOverNoPeriods",                "Option10", {"0", "88.85", "1000", "0", "0"},    {askN, askPmt, askLoan, askFv, askType, noResult}},
    Case{"PresentValueAtAMonthlyRateOfMinus1","Option11", {"-12", "12", "88.85", "0", "0"},   {askR, askN, askPmt, askFv, askType, noResult}}
), caseName);
// clang-format on

} // namespace
