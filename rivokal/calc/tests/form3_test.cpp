/*
 * Checks the compound interest window from typed texts to the sentence in Label4 and the dialogs
 * raised. The fixture's calculate types the three texts and clicks, on one window for the whole
 * test. The tests for refused and overflowing input therefore store the sentence of a good
 * calculation first and expect it unchanged afterwards.
 */
#include "rivokal/calc/form3.h"
#include "rivokal/calc/tests/calculator.h"

#include <gtest/gtest.h>

using runtime::MessageStyle;
using runtime::testing::message;

namespace {

class CompoundInterest : public rivokal::testing::CalculatorTest<rivokal::Form3> {
protected:
    QString calculate(const QStringList& texts)
    {
        return rivokal::testing::calculate(window, texts, "Label4");
    }
};

TEST_F(CompoundInterest, NamesTheYearsAndShowsTheCapitalInTheFixedFormat)
{
    // Zero years leaves the factor 1.1 ^ 0 = 1 and a zero rate leaves 1 ^ 25 = 1, so both give
    // back the starting capital.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"1000", "10", "2"}, "Το Κεφάλαιο μετά από 2 έτη θα είναι : 1210.00"},
        {{"1000", "10", "0"}, "Το Κεφάλαιο μετά από 0 έτη θα είναι : 1000.00"},
        {{"1000", "0", "25"}, "Το Κεφάλαιο μετά από 25 έτη θα είναι : 1000.00"},
        {{"2500,5", "3.5", "1"}, "Το Κεφάλαιο μετά από 1 έτη θα είναι : 2588.02"},
    };
    for (const auto& [texts, result] : cases) {
        EXPECT_EQ(calculate(texts), result) << texts.join(' ').toStdString();
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(CompoundInterest, ARefusedTextShowsOneMessageAndKeepsTheResult)
{
    const QString kept = calculate({"1000", "10", "2"});
    // The first row has a fault in every box, and only the one in the leftmost text is reported.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"", "-5", "1.5"}, "Πρέπει να εισάγετε αριθμητική ποσότητα"},
        {{"1000", "-5", "x"}, "Ο αριθμός πρέπει να είναι θετικός"},
        {{"1000", "10", "1.5"}, "Ο αριθμός πρέπει να είναι ακέραιος"},
    };
    for (const auto& [texts, why] : cases) {
        dialogs.forget();
        EXPECT_EQ(calculate(texts), kept);
        EXPECT_EQ(dialogs.boxes(), (std::vector{message(why, MessageStyle::Critical, "Μη επιτρεπτή τιμή")}));
    }
}

TEST_F(CompoundInterest, ATooLargeCapitalShowsTheErrorBoxAndKeepsTheResult)
{
    const QString kept = calculate({"1000", "10", "2"});
    // A rate of 100 doubles the capital yearly, and 2 ^ 2000 is beyond the range of a double,
    // which ends just below 2 ^ 1024.
    EXPECT_EQ(calculate({"1000", "100", "2000"}), kept);
    EXPECT_EQ(dialogs.boxes(), (std::vector{message("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί",
                                                    MessageStyle::Critical, "Σφάλμα υπολογισμού")}));
}

} // namespace
