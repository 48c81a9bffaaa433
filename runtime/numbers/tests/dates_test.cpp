/*
 * Runs one table of typed dates through readDate under five numeric locales and checks three
 * things for a row: the problem reported, whether a date came with it, and the text dateText makes
 * of that date. One expectation serves all five locales, so a result that varied with the locale
 * would fail.
 */
#include "runtime/numbers/dates.h"
#include "runtime/testing/scoped_locale.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

// A date's parts are whole numbers in Latin digits under every numeric locale: no decimal or group
// sign is read or written in them.
TEST(DateGrammar, ReadsDayMonthYearAndRefusesWhatNamesNoDay)
{
    // A refused row leaves read out: no date comes back for it, so it is not compared.
    struct Case {
        const char* text;
        DateProblem problem;
        const char* read = "";
    };
    // Both ends of the span are read: 1900 and 2199 pass, 1899 and 2200 do not. 1900 is no leap
    // year, being divisible by 100 but not by 400, so its 29 February names no day.
    const Case cases[] = {
        {"1/3/2024", DateProblem::None, "01/03/2024"},
        {"01.03.2024", DateProblem::None, "01/03/2024"},
        {"1-3-2024", DateProblem::None, "01/03/2024"},
        {" 29/02/2024 ", DateProblem::None, "29/02/2024"},
        {"1/1/1900", DateProblem::None, "01/01/1900"},
        {"31/12/2199", DateProblem::None, "31/12/2199"},
        {"31/04/2025", DateProblem::NoSuchDate},
        {"29/02/2023", DateProblem::NoSuchDate},
        {"29/02/1900", DateProblem::NoSuchDate},
        {"0/1/2024", DateProblem::NoSuchDate},
        {"1/13/2024", DateProblem::NoSuchDate},
        {"1/1/1899", DateProblem::OutOfSpan},
        {"1/1/2200", DateProblem::OutOfSpan},
        {"1/1/24", DateProblem::NotADate},
        {"1/3.2024", DateProblem::NotADate},
        {"001/3/2024", DateProblem::NotADate},
        {"1,3,2024", DateProblem::NotADate},
        {"01032024", DateProblem::NotADate},
        {"1/3/2024 10:00", DateProblem::NotADate},
        {"\u0661/\u0663/\u0662\u0660\u0662\u0664", DateProblem::NotADate},
        {"", DateProblem::Empty},
        {"   ", DateProblem::Empty},
    };
    for (const char* locale : {"C", "el_GR", "de_DE", "fr_FR", "ar_EG"}) {
        const runtime::testing::ScopedLocale numeric{QLocale(locale)};
        for (const Case& c : cases) {
            const DateReading reading = readDate(QString::fromUtf8(c.text));
            EXPECT_EQ(reading.problem, c.problem) << locale << ' ' << c.text;
            EXPECT_EQ(reading.date.has_value(), c.problem == DateProblem::None) << locale << ' ' << c.text;
            if (reading.date) {
                EXPECT_EQ(dateText(*reading.date), c.read) << locale << ' ' << c.text;
            }
        }
    }
}

} // namespace
