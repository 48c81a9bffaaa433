/*
 * Pins down both directions between text and numbers: which texts are read and to what value, how
 * strict conversions and arithmetic fail, and how doubles, singles, 16-bit integers and cents are
 * written. Reading and writing follow the numeric locale in force, so the locale tests hold a
 * ScopedLocale while they call the functions. The tests that hold none expect ungrouped output
 * with a point, and read both 2.5 and 1,5 as decimals, as the C rows do, so they need such a
 * locale to be in force when they run. Failure kinds are compared through failureOf.
 */
#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"
#include "runtime/numbers/signs.h"
#include "runtime/testing/failure_of.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/testing/scripted_dialogs.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <tuple>

using namespace runtime;
using runtime::testing::failureOf;

namespace {

// The leading value is given for refused texts too. It is 0 both for "0" and for a text that
// starts with no number, so only the numeric flag tells the two apart.
struct GrammarCase {
    QString text;
    bool numeric;
    double leading; // what the leading-number parse reads

    // GoogleTest finds this by argument-dependent lookup and uses it to name the row in a failure.
    // The cut at 40 characters keeps the row of 10000 letters from flooding the report.
    friend void PrintTo(const GrammarCase& c, std::ostream* out)
    {
        *out << '"' << c.text.left(40).toStdString() << '"';
    }
};

// The fixture holds nothing but the parameter type. Its instantiated tests are reported under
// Texts/Grammar, apart from the plain Grammar test below, which takes no parameter.
class Grammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(Grammar, NumericTestAndLeadingParseAgree)
{
    const GrammarCase& c = GetParam();
    EXPECT_EQ(isNumeric(c.text), c.numeric);
    // The comparison is exact, so the parse must give the very double the compiler makes of the
    // literal in the row.
    EXPECT_EQ(leadingNumber(c.text), c.leading);
    if (c.numeric) {
        EXPECT_EQ(parseDouble(c.text), c.leading) << "a text that passes the test is read whole";
    } else {
        // This asks only for a Failure of some kind; the StrictConversion test tells Conversion
        // from Overflow.
        EXPECT_THROW(parseDouble(c.text), Failure);
    }
}

// A refused text still yields what precedes the first character that cannot continue a number:
// "1e+" gives 1 because the exponent has no digits, and "0x10" gives 0 because the reading stops
// at x. In "1,000.5" the comma is taken as the decimal sign, so 1,000 is 1 and the point ends it.
// Values too small for a double, such as 1e-400, are numbers and read as 0.
INSTANTIATE_TEST_SUITE_P(Texts,
                         Grammar,
                         ::testing::Values(GrammarCase{"", false, 0},
                                           GrammarCase{"abc", false, 0},
                                           GrammarCase{"0", true, 0},
                                           GrammarCase{"-5", true, -5},
                                           GrammarCase{"2.5", true, 2.5},
                                           GrammarCase{"1,5", true, 1.5},
                                           GrammarCase{" 12 ", true, 12},
                                           GrammarCase{"\t7\t", true, 7},
                                           GrammarCase{"+3", true, 3},
                                           GrammarCase{"1e3", true, 1000},
                                           GrammarCase{"2.5E-1", true, 0.25},
                                           GrammarCase{".5", true, 0.5},
                                           GrammarCase{"5.", true, 5},
                                           GrammarCase{"1e-400", true, 0},
                                           GrammarCase{"1e-9223372036854775808", true, 0},
                                           GrammarCase{"1,000.5", false, 1},
                                           GrammarCase{"5%", false, 5},
                                           GrammarCase{"0x10", false, 0},
                                           GrammarCase{"1e", false, 1},
                                           GrammarCase{"1e+", false, 1},
                                           GrammarCase{".", false, 0},
                                           GrammarCase{"-", false, 0},
                                           GrammarCase{"--1", false, 0},
                                           GrammarCase{"1 2", false, 1},
                                           GrammarCase{"1.5.2", false, 1.5},
                                           GrammarCase{"inf", false, 0},
                                           GrammarCase{"nan", false, 0},
                                           GrammarCase{QString::fromUtf8("١٢"), false, 0},
                                           GrammarCase{QString::fromUtf8("12€"), false, 12},
                                           GrammarCase{QString(10000, u'a'), false, 0}));

// Too large is treated unlike too small: the text is not numeric, and leadingNumber throws instead
// of falling back to a shorter prefix. The exponent 9223372036854775807 is the largest signed
// 64-bit integer, so adding to it while scaling must not wrap round to a small one.
TEST(Grammar, ValuesBeyondRangeAreNoNumbers)
{
    for (const QString& text :
         {QString("1e400"), QString("-1e400"), QString("1e9223372036854775807"), QString(10000, u'9')}) {
        EXPECT_FALSE(isNumeric(text)) << text.left(20).toStdString();
        EXPECT_THROW(leadingNumber(text), Failure);
    }
    // This is the largest finite double, so the limit itself still counts as a number.
    EXPECT_TRUE(isNumeric("1.7976931348623157e308"));
}

// The conversion is kept as a callable so that it throws inside failureOf, where its kind can be
// compared, and not while the table is being built.
struct ConversionFailure {
    const char* what;
    std::function<void()> convert;
    FailureKind kind;
};

TEST(StrictConversion, FailsWithItsKind)
{
    // Ranges are tested on the rounded value: -32768.5 goes away from zero to -32769 and 32767.5
    // to 32768, both just outside 16 bits. The largest float is about 3.4028235e38, and
    // 3.4028236e38 lies nearer to 2^128 than to it, so it overflows. A text that is no number
    // fails as Conversion whatever its target type.
    const std::vector<ConversionFailure> cases = {
        {"empty", [] { parseDouble(""); }, FailureKind::Conversion},
        {"letters", [] { parseSingle("abc"); }, FailureKind::Conversion},
        {"grouping", [] { parseInteger("1,000.5"); }, FailureKind::Conversion},
        {"double range", [] { parseDouble("1e400"); }, FailureKind::Overflow},
        {"float range", [] { parseSingle("1e39"); }, FailureKind::Overflow},
        {"float range, negative", [] { parseSingle("-3.5e38"); }, FailureKind::Overflow},
        {"float range, rounds up to 2^128", [] { parseSingle("3.4028236e38"); }, FailureKind::Overflow},
        {"16 bits", [] { parseInteger("40000"); }, FailureKind::Overflow},
        {"16 bits, rounded away", [] { parseInteger("-32768.5"); }, FailureKind::Overflow},
        {"32 bits", [] { roundToInt32(3e9); }, FailureKind::Overflow},
        {"16 bits of a double", [] { roundToInt16(32767.5); }, FailureKind::Overflow},
    };
    for (const ConversionFailure& c : cases) {
        EXPECT_EQ(failureOf(c.convert), c.kind) << c.what;
    }
}

// These are the near sides of the limits above: 32767.4 rounds to 32767 and -32768.4 to -32768, so
// both fit although the unrounded values lie outside the range. Halves leave zero on either side,
// 2.5 to 3 and -2.5 to -3, not to the even neighbour 2.
TEST(StrictConversion, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(parseInteger("2.5"), 3);
    EXPECT_EQ(parseInteger("-2.5"), -3);
    EXPECT_EQ(parseInteger("32767.4"), 32767);
    EXPECT_EQ(parseInteger("-32768.4"), -32768);
    EXPECT_EQ(roundToInt32(2e9), 2000000000);
    EXPECT_EQ(parseSingle("3.4028235e38"), std::numeric_limits<float>::max());
    // The comma is a decimal sign here as well, and the result must equal the float nearest to
    // 0.08, not the double.
    EXPECT_EQ(parseSingle("0,08"), 0.08f);
}

TEST(NumberText, DoublesWithFifteenDigits)
{
    // Plain notation lasts while the whole part fits in 15 digits: 123456789012345 is written out,
    // while 1e15 would need 16 and takes an exponent. On the small side 0.0001 is still plain and
    // 1e-5 is not. Trailing zeros are dropped, and negative zero loses its sign.
    const std::vector<std::pair<double, const char*>> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1210, "1210"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1e+15"},
        {1e20, "1e+20"},
        {0.0001, "0.0001"},
        {1e-5, "1e-05"},
        {-1.5e-300, "-1.5e-300"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberText(value), text) << value;
    }
}

// The argument's type selects the number of digits, so the f suffixes matter: 0.1f passed on as a
// double would show its binary error, 0.100000001490116, where seven digits give 0.1.
TEST(NumberText, SinglesWithSevenDigitsAndIntegers)
{
    EXPECT_EQ(numberText(66.18547f), "66.18547");
    EXPECT_EQ(numberText(0.1f), "0.1");
    EXPECT_EQ(numberText(1.0f / 3), "0.3333333");
    EXPECT_EQ(numberText(1e20f), "1e+20");
    EXPECT_EQ(numberText(-0.0f), "0");
    EXPECT_EQ(numberText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(numberText(std::int16_t{4}), "4");
}

TEST(Fixed, RoundsFifteenDigitsThenTwoDecimalsHalvesAwayFromZero)
{
    // Rounding happens twice. 1.005 is stored slightly below its decimal value; 15 digits restore
    // 1.00500000000000, and the half then goes away from zero to 1.01. Rounding the stored value
    // straight to two decimals would give 1.00. The first step also shows in 123456789012345678,
    // whose digits after the fifteenth become zeros. A result of all zeros carries no minus sign,
    // so -0.004 is 0.00 while -0.005 is -0.01.
    const std::vector<std::pair<double, const char*>> cases = {
        {1210, "1210.00"},
        {0, "0.00"},
        {-0.0, "0.00"},
        {-0.004, "0.00"},
        {-0.005, "-0.01"},
        {0.005, "0.01"},
        {0.125, "0.13"},
        {2.675, "2.68"}, // 2.67499999999999982... in binary: the 15 digits decide
        {-2.675, "-2.68"},
        {1.005, "1.01"},
        {0.995, "1.00"},
        {999.995, "1000.00"},
        {52.380952380952380, "52.38"},
        {45.825756949558, "45.83"},
        {-173.553719008264, "-173.55"},
        {1e20, "100000000000000000000.00"},
        {123456789012345678.0, "123456789012346000.00"},
        {1e-20, "0.00"},
        {0.1 + 0.2, "0.30"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(fixed(value), text) << value;
    }
}

// The grammar under locales that group with '.' or ',', under C, where '.' and ',' are both
// decimal signs, and under locales that group with another sign, where only their decimal sign is.
// A refused text's leading number is the longest number it starts with.
struct LocaleCase {
    // A name QLocale understands, a language and a territory or plain C; the locale itself is made
    // inside the test.
    const char* locale;
    QString text;
    bool numeric;
    double leading;

    // The locale is printed first because the same text stands in several rows with different
    // results.
    friend void PrintTo(const LocaleCase& c, std::ostream* out)
    {
        *out << c.locale << " \"" << c.text.toStdString() << '"';
    }
};

// One fixture serves all the instantiations below; the first argument of each, such as Greek,
// prefixes its tests in the report.
class LocaleGrammar : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleGrammar, ReadsGroupsAndDecimalSigns)
{
    const LocaleCase& c = GetParam();
    // It must outlive every call in the body, since the same locale has to govern the test, the
    // leading parse and the strict parse.
    const runtime::testing::ScopedLocale locale{QLocale(c.locale)};
    EXPECT_EQ(isNumeric(c.text), c.numeric);
    EXPECT_EQ(leadingNumber(c.text), c.leading);
    if (c.numeric) {
        EXPECT_EQ(parseDouble(c.text), c.leading);
    } else {
        // No row lies beyond the range of a double, so a refusal here has to be Conversion and
        // never Overflow.
        EXPECT_EQ(failureOf([&] { parseDouble(c.text); }), FailureKind::Conversion);
    }
}

// A point groups when one to three digits not starting with 0 come before it and exactly three
// follow, so 4.250 is 4250, while 0.005, 012.345 and 1.0000 read it as the decimal sign. A grouped
// number takes no exponent: 1.5e3 is 1500, but 1.000e3 is refused with 1000 as its leading number.
// In 1.000.0000 the longest number is 1.000.000, which leaves the last 0 over.
INSTANTIATE_TEST_SUITE_P(Greek,
                         LocaleGrammar,
                         ::testing::Values(LocaleCase{"el_GR", ",5", true, 0.5},
                                           LocaleCase{"el_GR", "+,5", true, 0.5},
                                           LocaleCase{"el_GR", "5,", true, 5},
                                           LocaleCase{"el_GR", ".5", true, 0.5},
                                           LocaleCase{"el_GR", "5.", true, 5},
                                           LocaleCase{"el_GR", "1.000", true, 1000},
                                           LocaleCase{"el_GR", "150.000", true, 150000},
                                           LocaleCase{"el_GR", "1.000.000,50", true, 1000000.5},
                                           LocaleCase{"el_GR", "-1.000,5", true, -1000.5},
                                           LocaleCase{"el_GR", " 2.500 ", true, 2500},
                                           LocaleCase{"el_GR", "10.000.000", true, 1e7},
                                           LocaleCase{"el_GR", "4.250", true, 4250},
                                           // One point that groups nothing is the decimal sign.
                                           LocaleCase{"el_GR", "0.5", true, 0.5},
                                           LocaleCase{"el_GR", "12.5", true, 12.5},
                                           LocaleCase{"el_GR", "3.14159", true, 3.14159},
                                           LocaleCase{"el_GR", "0.005", true, 0.005},
                                           LocaleCase{"el_GR", "1.5e3", true, 1500},
                                           LocaleCase{"el_GR", "1.0000", true, 1},
                                           LocaleCase{"el_GR", "100.00", true, 100},
                                           LocaleCase{"el_GR", "012.345", true, 12.345},
                                           // Anything else with a point is refused.
                                           LocaleCase{"el_GR", "1.000e3", false, 1000},
                                           LocaleCase{"el_GR", "1.00,5", false, 1},
                                           LocaleCase{"el_GR", "1.000.00", false, 1000},
                                           LocaleCase{"el_GR", "1.000.0000", false, 1000000},
                                           LocaleCase{"el_GR", "1,000.5", false, 1},
                                           LocaleCase{"el_GR", "1..0", false, 1},
                                           LocaleCase{"el_GR", "1.000.", false, 1000},
                                           LocaleCase{"el_GR", "1,5,5", false, 1.5},
                                           LocaleCase{"el_GR", ".", false, 0},
                                           LocaleCase{"el_GR", QString::fromUtf8("٣"), false, 0},
                                           LocaleCase{"el_GR", QString::fromUtf8("1\u00a0000"), false, 1},
                                           LocaleCase{"el_GR", QString::fromUtf8("1.000€"), false, 1000}));

// The same rules with the signs exchanged: 1,500 is grouped, while the comma in 0,5 groups nothing
// and so is the decimal sign. In 1.000,5 the point is the decimal sign, which makes the leading
// number 1.000, that is 1, and the comma after it is refused.
INSTANTIATE_TEST_SUITE_P(English,
                         LocaleGrammar,
                         ::testing::Values(LocaleCase{"en_US", "1,000,000.50", true, 1000000.5},
                                           LocaleCase{"en_US", "1,500", true, 1500},
                                           LocaleCase{"en_US", "0,5", true, 0.5},
                                           LocaleCase{"en_US", ".5", true, 0.5},
                                           LocaleCase{"en_US", "5,", true, 5},
                                           LocaleCase{"en_GB", "12.5", true, 12.5},
                                           LocaleCase{"en_US", "1.000,5", false, 1},
                                           LocaleCase{"en_US", "1,000e3", false, 1000},
                                           LocaleCase{"en_US", "1,00.5", false, 1}));

// Nothing groups here, so three digits after a sign are decimals: 1,500 is 1.5 and 1.000 is 1. A
// second sign ends the number, which leaves 150 of 150.000,00.
INSTANTIATE_TEST_SUITE_P(C,
                         LocaleGrammar,
                         ::testing::Values(LocaleCase{"C", "1,500", true, 1.5},
                                           LocaleCase{"C", "1.5", true, 1.5},
                                           LocaleCase{"C", "1.000", true, 1},
                                           LocaleCase{"C", "1,000,000.50", false, 1},
                                           LocaleCase{"C", "150.000,00", false, 150},
                                           // A decimal sign of its own is not one a keyboard types.
                                           LocaleCase{"ar_EG", "1,500", true, 1.5},
                                           LocaleCase{"fa_IR", "1.5", true, 1.5}));

// The Greek rules come from the locale's signs and not from its language, so other locales that
// group with a point give the same results.
INSTANTIATE_TEST_SUITE_P(GroupingWithPointOrComma,
                         LocaleGrammar,
                         ::testing::Values(LocaleCase{"de_DE", "15.000", true, 15000},
                                           LocaleCase{"de_DE", "1.000,50", true, 1000.5},
                                           LocaleCase{"de_DE", "12.5", true, 12.5},
                                           LocaleCase{"de_DE", "1,000.5", false, 1},
                                           LocaleCase{"nl_NL", "1.000.000", true, 1e6},
                                           LocaleCase{"it_IT", "2.500,75", true, 2500.75}));

// A sign that is neither the locale's decimal sign nor a point or comma used for grouping ends the
// number. French therefore stops at the point, 15.000 giving 15 and .5 giving 0, and Swiss German
// stops at the comma. The locales' own spaces and apostrophe are not read as group signs either,
// so 1’000 gives 1.
INSTANTIATE_TEST_SUITE_P(GroupingWithAnotherSign,
                         LocaleGrammar,
                         ::testing::Values(LocaleCase{"fr_FR", "1,5", true, 1.5},
                                           LocaleCase{"fr_FR", "15000,50", true, 15000.5},
                                           LocaleCase{"fr_FR", "15.000", false, 15},
                                           LocaleCase{"fr_FR", "1.5", false, 1},
                                           LocaleCase{"fr_FR", ".5", false, 0},
                                           LocaleCase{"fr_FR", QString::fromUtf8("15\u202f000"), false, 15},
                                           LocaleCase{"sv_SE", QString::fromUtf8("1\u00a0000"), false, 1},
                                           LocaleCase{"de_CH", "1.5", true, 1.5},
                                           LocaleCase{"de_CH", "1,5", false, 1},
                                           LocaleCase{"de_CH", QString::fromUtf8("1’000"), false, 1}));

// The numeric settings of a desktop decide how numbers are read and shown; the language of its
// messages never does. Qt's own locale data answers, so no locale need be generated on the machine.
TEST(NumericLocale, TheNumericSettingsDecideNeverTheLanguage)
{
    // A row sets environment variables, reads one text under the locale they lead to, and shows
    // one fixed number, so both directions are checked against the same settings.
    struct Case {
        std::vector<std::pair<QString, QString>> settings;
        QString text;
        std::optional<double> value; // none: refused
        QString shown;               // fixed(1234.5)
    };
    // LC_MESSAGES alone leaves the numbers as C has them, and so does an environment with no
    // settings. The two rows that mix Greek and English show LC_NUMERIC winning over LANG in both
    // directions.
    const std::vector<Case> cases = {
        {{{"LANG", "de_DE.UTF-8"}}, "15.000", 15000, "1.234,50"},
        {{{"LANG", "de_DE.UTF-8"}}, "1.000,50", 1000.5, "1.234,50"},
        {{{"LANG", "el_GR.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "1,500", 1500, "1,234.50"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "el_GR.UTF-8"}}, "1.500", 1500, "1.234,50"},
        {{{"LANG", "C"}, {"LC_MESSAGES", "el_GR.UTF-8"}}, "1,500", 1.5, "1234.50"},
        {{{"LANG", "fr_FR.UTF-8"}}, "15.000", std::nullopt, "1234,50"},
        {{{"LANG", "fr_FR.UTF-8"}}, "1.5", std::nullopt, "1234,50"},
        {{{"LANG", "fr_FR.UTF-8"}}, "1,5", 1.5, "1234,50"},
        {{{"LANG", "C.UTF-8"}}, "1,500", 1.5, "1234.50"},
        {{{"LANG", "POSIX"}}, "1,500", 1.5, "1234.50"},
        {{}, "1,500", 1.5, "1234.50"},
        // LC_ALL comes first, then LC_NUMERIC; an empty setting is none.
        {{{"LC_ALL", "C.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         "1,500",
         1.5,
         "1234.50"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "1.500", 1500, "1.234,50"},
        {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "de_DE.UTF-8"}}, "1.500", 1500, "1.234,50"},
    };
    for (const Case& c : cases) {
        // The environment starts empty and holds the row's settings alone, so the variables of the
        // machine that runs the test cannot change the result.
        QProcessEnvironment environment;
        QString named;
        for (const auto& [name, value] : c.settings) {
            environment.insert(name, value);
            // The settings are gathered into the message because a row has no name of its own.
            named += name + u'=' + value + u' ';
        }
        const runtime::testing::ScopedLocale locale{numericLocale(environment)};
        const std::string what = (named + c.text).toStdString();
        if (c.value) {
            EXPECT_EQ(parseDouble(c.text), *c.value) << what;
        } else {
            EXPECT_EQ(failureOf([&] { parseDouble(c.text); }), FailureKind::Conversion) << what;
        }
        // Checked for refused rows too: a locale that rejects the text still has to show numbers
        // its own way.
        EXPECT_EQ(fixed(1234.5), c.shown) << what;
    }
}

// Shown numbers take the locale's decimal sign and group the whole part in threes where it has a
// group sign; every other locale groups nothing.
TEST(ShownNumbers, FollowTheLocalesSigns)
{
    // Each field is the expected text of one fixed value, and together they go through the double,
    // single and 16-bit overloads as well as the fixed form.
    struct Shown {
        const char* locale;
        QString fixed;   // of 1234567.125
        QString general; // of -173754.89
        QString tiny;    // of -2.5e-20
        QString single;  // of 1/3
        QString whole;   // of the 16-bit -1234
    };
    // 1234567.125 is exact in binary, so its last half is a true tie and goes away from zero to
    // .13. Where a locale's group sign is neither point nor comma the digits stay together, which
    // keeps the shown text within what the grammar reads back.
    const std::vector<Shown> cases = {
        {"el_GR", "1.234.567,13", "-173.754,89", "-2,5e-20", "0,3333333", "-1.234"},
        {"en_US", "1,234,567.13", "-173,754.89", "-2.5e-20", "0.3333333", "-1,234"},
        {"en_IN", "1,234,567.13", "-173,754.89", "-2.5e-20", "0.3333333", "-1,234"}, // threes, not twos
        {"C", "1234567.13", "-173754.89", "-2.5e-20", "0.3333333", "-1234"},
        {"de_DE", "1.234.567,13", "-173.754,89", "-2,5e-20", "0,3333333", "-1.234"},
        {"fr_FR", "1234567,13", "-173754,89", "-2,5e-20", "0,3333333",
         "-1234"}, // its group sign is none of ours
        {"de_CH", "1234567.13", "-173754.89", "-2.5e-20", "0.3333333", "-1234"},
        {"ar_EG", "1234567.13", "-173754.89", "-2.5e-20", "0.3333333",
         "-1234"}, // its own sign: not one the grammar reads
    };
    for (const Shown& c : cases) {
        const runtime::testing::ScopedLocale locale{QLocale(c.locale)};
        EXPECT_EQ(fixed(1234567.125), c.fixed) << c.locale;
        EXPECT_EQ(numberText(-173754.89), c.general) << c.locale;
        EXPECT_EQ(numberText(-2.5e-20), c.tiny) << c.locale;
        EXPECT_EQ(numberText(1.0f / 3), c.single) << c.locale;
        EXPECT_EQ(numberText(std::int16_t{-1234}), c.whole) << c.locale;
    }
    // This locale holds for the rest of the body. The values cover what the table leaves out: a
    // carry that creates a new group (999.995 to 1.000,00), a sign lost with the digits (-0.001),
    // three digits that need no group sign, and exponent forms, where only the decimal sign
    // changes.
    const runtime::testing::ScopedLocale greek{QLocale("el_GR")};
    EXPECT_EQ(fixed(150000), "150.000,00");
    EXPECT_EQ(fixed(999.995), "1.000,00");
    EXPECT_EQ(fixed(-0.001), "0,00");
    EXPECT_EQ(fixed(1e20), "100.000.000.000.000.000.000,00");
    EXPECT_EQ(numberText(1234567.0), "1.234.567");
    EXPECT_EQ(numberText(-100.0), "-100");
    EXPECT_EQ(numberText(1e15), "1e+15");
    EXPECT_EQ(numberText(-1.5e20), "-1,5e+20");
}

// Money in cents keeps every cent at any size, where "fixed" keeps 15 digits: a total of 2.7e14 shows
// the cents its rows add up to.
TEST(ShownNumbers, CentsShowEveryDigit)
{
    // At -7 the whole part is 0, and a zero carries no sign, so the minus has to come from the
    // cents themselves. The smallest 64-bit value has no positive counterpart: simply negating it
    // would overflow, and the row demands its digits in full.
    const std::vector<std::tuple<std::int64_t, QString, QString>> cases = {
        {0, "0.00", "0,00"},
        {7, "0.07", "0,07"},
        {-7, "-0.07", "-0,07"},
        {-100, "-1.00", "-1,00"},
        {15000000, "150000.00", "150.000,00"},
        {27305833333322411, "273058333333224.11", "273.058.333.333.224,11"},
        {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08", "-92.233.720.368.547.758,08"},
    };
    for (const auto& [cents, c, greek] : cases) {
        const runtime::testing::ScopedLocale inC{QLocale::c()};
        EXPECT_EQ(centsText(cents), c) << cents;
        // The Greek locale is set while the C one is still held. The two are released in reverse
        // order at the end of each round, so the next round starts from the same state.
        const runtime::testing::ScopedLocale inGreek{QLocale("el_GR")};
        EXPECT_EQ(centsText(cents), greek) << cents;
    }
}

// What a window shows, typed or pasted back into a box, is the number shown.
TEST(ShownNumbers, ReadBackAsShown)
{
    // The second number is what remains after two decimals: 0.005 is shown as 0.01 and 999.995 as
    // 1000, so fixed text reads back as the rounded value and not as the original.
    const std::vector<std::pair<double, double>> shownAndFixed = {
        {0, 0},       {0.005, 0.01},          {12.5, 12.5}, {999.995, 1000},
        {1000, 1000}, {173754.89, 173754.89}, {1e15, 1e15}, {1e20, 1e20},
    };
    for (const char* name : {"el_GR", "en_US", "C", "de_DE", "fr_FR", "de_CH"}) {
        const runtime::testing::ScopedLocale locale{QLocale(name)};
        for (const auto& [magnitude, fixedMagnitude] : shownAndFixed) {
            // For magnitude 0 the negative round passes -0.0, which is shown without a sign and
            // reads back as 0; the comparison holds because the two zeros are equal.
            for (const double sign : {1.0, -1.0}) {
                const double value = sign * magnitude;
                // Exact equality works because each magnitude has at most 15 significant digits. A
                // value such as 1.0/3 would come back changed.
                EXPECT_EQ(parseDouble(numberText(value)), value) << name << ' ' << value;
                EXPECT_EQ(parseDouble(fixed(value)), sign * fixedMagnitude) << name << ' ' << value;
            }
        }
    }
}

// Only the group signs of a text that is one whole number go; the decimal sign stays the locale's,
// and any other text comes back as it was. Under C the comma of 1,500 is a decimal sign, so
// removing it would turn 1.5 into 1500.
TEST(ShownNumbers, DataFilesDropTheGrouping)
{
    struct Case {
        const char* locale;
        QString text;
        QString plain;
    };
    const std::vector<Case> cases = {
        {"el_GR", "150.000,00", "150000,00"},
        {"el_GR", "-1.234.567", "-1234567"},
        {"el_GR", "0.5", "0.5"},         // its point is the decimal sign
        {"el_GR", "1.000e3", "1.000e3"}, // no number
        {"el_GR", "Σύνολο", "Σύνολο"},
        {"en_US", "173,754.89", "173754.89"},
        {"C", "1,500", "1,500"},
    };
    for (const Case& c : cases) {
        const runtime::testing::ScopedLocale locale{QLocale(c.locale)};
        EXPECT_EQ(withoutGrouping(c.text), c.plain) << c.locale << ' ' << c.text.toStdString();
    }
}

// What a voice is handed: numbers whole, so that speech rules split none at a group sign.
TEST(ShownNumbers, SpokenNumbersDropTheGroupingAndTheMinusSign)
{
    // Unlike the data-file case, these texts are sentences, so the numbers have to be found among
    // words, dates and punctuation.
    struct Case {
        const char* locale;
        QString text;
        QString spoken;
    };
    // The typographic minus becomes a plain hyphen only in front of a number: −1.458,96 turns into
    // -1458,96, while the one between two letters in brackets stays. Dates are left alone, and a
    // full stop or comma that ends a sentence or clause after a number is kept.
    const std::vector<Case> cases = {
        {"el_GR", "συνολικά 19.644,44 €", "συνολικά 19644,44 €"},
        {"el_GR", "Διαφορά −1.458,96 και -2.000.000", "Διαφορά -1458,96 και -2000000"},
        {"el_GR", "Σύνολο 273.058.333.333.224,11.", "Σύνολο 273058333333224,11."},
        {"el_GR", "Διαφορά (Β − Α): 4,25 % στις 15/03/2025", "Διαφορά (Β − Α): 4,25 % στις 15/03/2025"},
        {"el_GR", "0.5 και 12.5", "0.5 και 12.5"},         // one point that groups nothing is a decimal sign
        {"el_GR", "Text1.000 1.0000", "Text1.000 1.0000"}, // a word's digits and a broken grouping stay
        {"en_US", "total 173,754.89, less −1,000", "total 173754.89, less -1000"},
        {"C", "1,500 και 1.500", "1,500 και 1.500"},
    };
    for (const Case& c : cases) {
        const runtime::testing::ScopedLocale locale{QLocale(c.locale)};
        EXPECT_EQ(spokenNumbers(c.text), c.spoken) << c.locale << ' ' << c.text.toStdString();
    }
}

// A result's number without its sentence: the last number of the text, as it stands there.
TEST(ShownNumbers, TheLastNumberOfATextIsTheResults)
{
    // With two numbers the later one wins: of 1.000 and 1.210,00 the second is returned. Sign,
    // grouping and exponent belong to the number, while a percent sign after it does not, and a
    // colon may touch it in front. A text without a number gives an empty string.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Η μηνιαία δόση για τις τιμές των παραμέτρων που εισάγατε είναι : 899,33", "899,33"},
        {"Η μελλοντική αξία των 1.000 είναι 1.210,00", "1.210,00"},
        {"Το μέσο ποσοστό υπερτίμησης είναι είναι : 0,50%", "0,50"},
        {"O tokos tou daneiou einai:173.754,89", "173.754,89"},
        {"I parousa aksia einai PV: -1.234,5", "-1.234,5"},
        {"O anatokismos einai: Kn= 1,5e+20", "1,5e+20"},
        {"Dose arithmo!", ""},
        {"Option2 e5", ""}, // digits in a word and a lone exponent are no numbers
    };
    // The locale decides where a number ends: 1.210,00 is one number only where the point groups
    // and the comma is the decimal sign.
    const runtime::testing::ScopedLocale greek{QLocale("el_GR")};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(lastNumberIn(text), number) << text.toStdString();
    }
}

// The ordinary results come first: a negative base is fine with a whole exponent, and 0 to the
// power 0 is 1.
TEST(Arithmetic, FailsInsteadOfInfinityOrNaN)
{
    EXPECT_EQ(power(2, 10), 1024);
    EXPECT_EQ(power(-2, 3), -8);
    EXPECT_EQ(power(0, 0), 1);
    EXPECT_EQ(power(1.21, 0.5), 1.1);
    // The kind follows from the operands: 0 to a negative power divides by zero, and 0 / 0 counts
    // as a division by zero too, not as an invalid operation. -8 to the power 1.0/3 has no real
    // result because the exponent is not whole. The overflow rows have finite operands whose
    // result is too large, such as 1e200 * 1e200 = 1e400 against a limit near 1.8e308.
    const std::vector<std::pair<std::function<void()>, FailureKind>> cases = {
        {[] { power(0, -1); }, FailureKind::DivisionByZero},
        {[] { power(-8, 1.0 / 3); }, FailureKind::InvalidOperation},
        {[] { power(10, 400); }, FailureKind::Overflow},
        {[] { divide(1, 0); }, FailureKind::DivisionByZero},
        {[] { divide(0, 0); }, FailureKind::DivisionByZero},
        {[] { multiply(1e200, 1e200); }, FailureKind::Overflow},
        {[] { add(1.7e308, 1.7e308); }, FailureKind::Overflow},
        {[] { subtract(-1.7e308, 1.7e308); }, FailureKind::Overflow},
        {[] { roundToSingle(1e39); }, FailureKind::Overflow},
    };
    for (const auto& [operation, kind] : cases) {
        EXPECT_EQ(failureOf(operation), kind);
    }
}

} // namespace
