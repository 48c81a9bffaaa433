/*
 * Checks the four options with formulas of their own, from the first question to the closing box.
 * Constants hold the question boxes and small functions build a result box around a number, so a
 * row of the table reads as the dialogue it expects. A changed prompt is therefore corrected here
 * once, not row by row. A separate test runs one interest calculation under two locales.
 */
#include "runtime/testing/scoped_locale.h"
#include "tarvelon_fixture.h"

using namespace tarvelon::testing;
using runtime::testing::input;

namespace {

const Box askK = input("Dose Kefalaio k:", "K");
const Box askR = input("Dose epitokio r:", "R");
// The expected figures count a year as 360 days, so 90 days earn a quarter of the yearly interest.
const Box askDays = input("Dose meres:", "Days");
// Serves two options: under Option2 it comes third and gives the exponent, under Option3 it comes
// first and sets how many times askRate follows, which is not at all for 0 or -2.
const Box askYears = input("Dose eti pou tokizetai to kefalaio:", "N");
const Box askRate = input("Dose epomeno epitokio:", "Epitokia");
const Box askKo = input("Dose aksia ktisis tou agathou,-->Ko:", "Aksia Ktisis");
const Box askKn = input("Dose aksia metapolisis tou agathou,-->Kn", "Aksia Metapolisis");
const Box askUse = input("Dose ti diarkeia xrisis tou agathou,-->n:", "Diarkeia Xrisis");

// For 1000 at 5 % over 90 days the number is 1000 * 5 / 100 * 90 / 360 = 12.5.
Box tokos(const char* number)
{
    // QStringLiteral makes the left side a QString; two plain character pointers could not be
    // joined with +.
    return result(QStringLiteral("O tokos einai: t= ") + number, "Tokos");
}

// Interest is compounded yearly: 1000 at 10 % for 2 years is 1000 * 1.1 * 1.1 = 1210, and 0 years
// leave 1000.
Box anatokismos(const char* number)
{
    return result(QStringLiteral("O anatokismos einai: Kn= ") + number, "Anatokismos");
}

// The mean is a root of the product of yearly factors: two losses of 10 % give the square root of
// 0.9 * 0.9, less 1, or -10. Rates of -200 and 10 give -1 * 1.1, which has no real square root,
// hence noResult.
Box meso(const char* number)
{
    return result(QStringLiteral("To meso epitokio einai: ME= ") + number, "Meso Epitokio");
}

// The yearly rise: from 100 to 121 in 2 years, the square root of 1.21 less 1 is 10 %.
Box ipertimisi(const char* number)
{
    return result(QStringLiteral("To pososto ipertimisis einai: q= ") + number, "Pososto Ipertimisis");
}

// The number keeps its minus sign: 100 falling to 81 in 2 years gives -10. Equal values also end
// here, with 0.
Box ipotimisi(const char* number)
{
    return result(QStringLiteral("To pososto ipotimisis einai: q= ") + number, "Pososto Ipotimisis");
}

// Gives these cases a suite name of their own; TEST_P and the instantiation must both use it for
// the rows to reach the test.
class OwnFormulaOptions : public OptionCases {};

TEST_P(OwnFormulaOptions, ShowsEveryBoxInOrder)
{
    const Case& c = GetParam();
    EXPECT_EQ(calculate(c.option, c.answers), c.boxes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, OwnFormulaOptions, ::testing::Values(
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

TEST_F(TarvelonWindow, ResultsTakeTheLocalesSeparator)
{
    for (const auto& [locale, shown] : {std::pair{QLocale::Greek, "12,5"}, {QLocale::C, "12.5"}}) {
        // Declared before the calculation so that it covers both the click and the formatting of
        // the result.
        const runtime::testing::ScopedLocale scoped{QLocale(locale)};
        EXPECT_EQ(calculate("Option1", {"1000", "5", "90"}),
                  (std::vector{askK, askR, askDays, tokos(shown)}));
    }
}

} // namespace
