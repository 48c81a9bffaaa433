/*
 * Drives the window's options from typed answers to the final box and compares the whole sequence
 * of boxes shown. Each table row names a radio button, the answers to feed it and the boxes
 * expected; the fixture's calculate() clicks the button, scripts the answers, clicks Calculate and
 * hands back what appeared. Two tables feed one parameterised test: the rows for the program's own
 * formulas spell out their questions, while the annuity rows get theirs from a lookup by option. A
 * separate test repeats the first option under several locales. Results are compared as displayed
 * text, so rounding and number formatting are checked together with the arithmetic.
 */
#include "runtime/testing/scoped_locale.h"
#include "tarvelon_fixture.h"

#include <map>
#include <ostream>
#include <string>

using namespace tarvelon::testing;

namespace {

// A case of one option: the answers typed and every box shown, in order.
struct Case {
    // Becomes part of the generated test name, so it must be unique within its table and made of
    // letters and digits; a rate of 1.5 is therefore written as 1Point5.
    const char* name;
    // Must equal the object name of a QRadioButton in the window, because the fixture looks it up
    // with findChild and dereferences the result.
    const char* option;
    // Must hold exactly as many entries as there are questions, since calculate() also expects no
    // answer to be left over. Zero years under Option3 therefore come with the single answer "0"
    // and no rates.
    QStringList answers;
    // Holds the questions as well as the closing result or failure box.
    std::vector<Box> boxes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Replaces GoogleTest's default numeric suffix, so that a single row can be picked by name in a
// test filter.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// GoogleTest builds a new fixture for each row, so no row sees the window state or the scripted
// answers of another.
class OptionCases : public TarvelonWindow, public ::testing::WithParamInterface<Case> {};

// For Option3 with the answers 2, 10, 10 the expected sequence is the question for the years, the
// question for a rate twice, then the average 10. A missing, extra or swapped box fails the row
// even when the final number is right.
TEST_P(OptionCases, ShowsEveryBoxInOrder)
{
    const Case& c = GetParam();
    EXPECT_EQ(calculate(c.option, c.answers), c.boxes);
}

// The options of the program's own formulas.
// clang-format off
INSTANTIATE_TEST_SUITE_P(OwnFormulas, OptionCases, ::testing::Values(
    Case{"InterestOf1000At8For360Days",      "Option1", {"1000", "8", "360"},    {askK, askR, askDays, tokos("80")}},
    Case{"RateIsAPercentageEvenBelow1",      "Option1", {"1000", "0.08", "360"}, {askK, askR, askDays, tokos("0.8")}},
    Case{"InterestOf1000At5For90Days",       "Option1", {"1000", "5", "90"},     {askK, askR, askDays, tokos("12.5")}},
    Case{"NoDaysNoInterest",                 "Option1", {"1000", "5", "0"},      {askK, askR, askDays, tokos("0")}},
    Case{"InterestBeyondFloatRange",         "Option1", {"3e38", "1000", "360"}, {askK, askR, askDays, noResult}},
    Case{"CompoundOf1000At10For2Years",      "Option2", {"1000", "10", "2"},     {askK, askR, askYears, anatokismos("1210")}},
    Case{"NoYearsLeaveTheCapital",           "Option2", {"1000", "10", "0"},     {askK, askR, askYears, anatokismos("1000")}},
    Case{"CompoundBeyondFloatRange",         "Option2", {"1000", "100", "200"},  {askK, askR, askYears, noResult}},
    Case{"NothingLeftUnderANegativePower",   "Option2", {"1000", "-100", "-1"},  {askK, askR, askYears, noResult}},
    Case{"AverageOfOneRateIsThatRate",       "Option3", {"1", "10"},             {askYears, askRate, meso("10")}},
    Case{"AverageOfTwoRatesOf10Is10",        "Option3", {"2", "10", "10"},       {askYears, askRate, askRate, meso("10")}},
    Case{"AverageOfTwoRatesOf0Is0",          "Option3", {"2", "0", "0"},         {askYears, askRate, askRate, meso("0")}},
    Case{"AverageOfTwoLossesOf10IsALoss",    "Option3", {"2", "-10", "-10"},     {askYears, askRate, askRate, meso("-10")}},
    Case{"NoYearsAskNoRateAndHaveNoAverage", "Option3", {"0"},                   {askYears, noResult}},
    Case{"NegativeYearsAskNoRate",           "Option3", {"-2"},                  {askYears, noResult}},
    Case{"LossBeyondEverythingHasNoRoot",    "Option3", {"2", "-200", "10"},     {askYears, askRate, askRate, noResult}},
    Case{"Appreciation",                     "Option4", {"100", "121", "2"},     {askKo, askKn, askUse, ipertimisi("10")}},
    Case{"Depreciation",                     "Option4", {"100", "81", "2"},      {askKo, askKn, askUse, ipotimisi("-10")}},
    Case{"EqualValuesUnderDepreciation",     "Option4", {"100", "100", "5"},     {askKo, askKn, askUse, ipotimisi("0")}},
    Case{"NoAcquisitionValue",               "Option4", {"0", "100", "2"},       {askKo, askKn, askUse, noResult}},
    Case{"NoYearsOfUse",                     "Option4", {"100", "121", "0"},     {askKo, askKn, askUse, noResult}},
    Case{"NegativeRatioUnderAFractionalRoot","Option4", {"100", "-121", "2"},    {askKo, askKn, askUse, noResult}}
), caseName);
// clang-format on

// A case of an annuity option: whatever the answers, it asks its five questions, then shows one box.
Case annuityCase(const char* name, const char* option, const QStringList& answers, const Box& shown)
{
    // Built once, on the first call. The keys are std::string so that the option, a const char*,
    // is matched by its text and not by its address.
    static const std::map<std::string, std::vector<Box>> questions{
        {"Option5", {askR, askN, askPmt, askPv, askType}},
        {"Option6", {askR, askMonths, askLoan, askFv, askType}},
        {"Option7", {askR, askPmt, askLoan, askFv, askType}},
        {"Option8", {askR, askN, askLoan, askFv, askType}},
        {"Option9", {askR, askMonths, askLoan, askFv, askType}},
        {"Option10", {askN, askPmt, askLoan, askFv, askType}},
        {"Option11", {askR, askN, askPmt, askFv, askType}},
    };
    // Works on a copy, so that appending the result leaves the shared table as it was. at() throws
    // for an option the table lacks, which keeps a mistyped name from passing as an option without
    // questions.
    std::vector<Box> boxes = questions.at(option);
    // Comes last because the comparison is ordered; a noResult row thus also checks that the
    // failure appears only after the fifth question.
    boxes.push_back(shown);
    return {name, option, answers, boxes};
}

// A loan of 1000 at 12 % a year, repaid in 12 monthly payments at the end of each month; the texts
// are those of a 200-digit evaluation of the same 32-bit inputs, rounded to 32 bits.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Annuities, OptionCases, ::testing::Values(
    annuityCase("FutureValueOf12DepositsOf100",       "Option5",  {"12", "12", "100", "0", "0"},     fv("1268.25")),
    annuityCase("TotalInterestOfTheLoan",             "Option6",  {"12", "12", "1000", "0", "0"},    interest("66.18547")),
    annuityCase("RateTypedAsAFraction",               "Option6",  {"0.12", "12", "1000", "0", "0"},  interest("66.18547")),
    annuityCase("TotalInterestOver32767Months",       "Option6",  {"12", "32767", "1000", "0", "0"}, interest("326671.1")),
    annuityCase("PeriodsOfPayments",                  "Option7",  {"12", "88.85", "1000", "0", "0"}, periods("11.99983")),
    annuityCase("PaymentOfTheLoan",                   "Option8",  {"12", "12", "1000", "0", "0"},    payment("88.84879")),
    annuityCase("RateOf1IsAWholeYearlyFraction",      "Option8",  {"1", "12", "1000", "0", "0"},     payment("134.9958")),
    annuityCase("RateOf1Point5IsAPercentage",         "Option8",  {"1.5", "12", "1000", "0", "0"},   payment("84.01197")),
    annuityCase("RateOf0Point05IsAFraction",          "Option8",  {"0.05", "12", "1000", "0", "0"},  payment("85.60748")),
    annuityCase("PrincipalOfTheLastPayment",          "Option9",  {"12", "12", "1000", "0", "0"},    payment("87.9691")),
    annuityCase("PrincipalOfPayment32767",            "Option9",  {"12", "32767", "1000", "0", "0"}, payment("9.90099")),
    annuityCase("YearlyRateOfTheLoan",                "Option10", {"12", "88.85", "1000", "0", "0"}, rate("12.00259")),
    annuityCase("PresentValueOfPayments",             "Option11", {"12", "12", "88.85", "0", "0"},   pv("1000.014")),
    annuityCase("FutureValueBeyondFloatRange",        "Option5",  {"12", "32767", "100", "0", "0"},  noResult),
    annuityCase("NoPaymentsNoInterest",               "Option6",  {"12", "0", "1000", "0", "0"},     interest("0")),
    annuityCase("InterestSumBeyondFloatRange",        "Option6",  {"1200", "2", "3e38", "0", "0"},   noResult),
    annuityCase("InterestAtAMonthlyRateOfMinus1",     "Option6",  {"-12", "12", "1000", "0", "0"},   interest("-1000")),
    annuityCase("PaymentBelowTheInterestNeverEnds",   "Option7",  {"12", "5", "1000", "0", "0"},     noResult),
    annuityCase("PaymentOverNoPeriods",               "Option8",  {"12", "0", "1000", "0", "0"},     noResult),
    annuityCase("NoPaymentsNoPrincipal",              "Option9",  {"12", "-3", "1000", "0", "0"},    noResult),
    annuityCase("RateOverNoPeriods",                  "Option10", {"0", "88.85", "1000", "0", "0"},  noResult),
    annuityCase("PresentValueAtAMonthlyRateOfMinus1", "Option11", {"-12", "12", "88.85", "0", "0"},  noResult)
), caseName);
// clang-format on

// The input boxes read and the results show numbers as the numeric locale writes them: German
// groups with the point, French refuses it.
TEST_F(TarvelonWindow, NumbersFollowTheNumericLocale)
{
    // Hides the outer Case inside this test; it carries a locale and needs no option, as each row
    // runs Option1.
    struct Case {
        QLocale locale;
        QStringList answers;
        std::vector<Box> boxes;
    };
    // The first two rows compute 1000 * 5 * 90 / 36000 = 12.5 and differ only in the decimal sign.
    // In the German row "100.000" is a hundred thousand, which gives 1250, shown with its group
    // separator. The French row has four answers for three questions: the refused one brings up
    // notANumber and then the same question again.
    const Case cases[] = {
        {QLocale(QLocale::Greek), {"1000", "5", "90"}, {askK, askR, askDays, tokos("12,5")}},
        {QLocale::c(), {"1000", "5", "90"}, {askK, askR, askDays, tokos("12.5")}},
        {QLocale(QLocale::German, QLocale::Germany),
         {"100.000", "5", "90"},
         {askK, askR, askDays, tokos("1.250")}},
        {QLocale(QLocale::French, QLocale::France),
         {"1.000", "1000", "5", "90"},
         {askK, notANumber, askK, askR, askDays, tokos("12,5")}},
    };
    // The rows share one window, unlike the parameterised cases; calculate() selects the option
    // and clears the record of boxes anew for each.
    for (const Case& c : cases) {
        // Needs a name so that it lives to the end of the loop body: the answers are read and the
        // result is written while calculate() runs.
        const runtime::testing::ScopedLocale scoped{c.locale};
        // The locale's name is added to the message because the four rows run inside one test and
        // a failure would not otherwise tell which one it was.
        EXPECT_EQ(calculate("Option1", c.answers), c.boxes) << c.locale.name().toStdString();
    }
}

} // namespace
