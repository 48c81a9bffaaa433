/*
 * Drives the depreciation calculator through its window and compares the text it shows. A valid
 * set of texts must give either the rise or the fall sentence with a percentage of two decimals. A
 * refused or impossible set must raise exactly one message box and leave the previous result
 * standing, so those tests first compute a known result and then look for it again.
 */
#include "rivokal/calc/form5.h"
#include "rivokal/calc/tests/calculator.h"

#include <gtest/gtest.h>

using runtime::MessageStyle;
using runtime::testing::message;

namespace {

const QString appreciation = QStringLiteral("Το μέσο ποσοστό υπερτίμησης είναι είναι : ");
const QString depreciation = QStringLiteral("Το μέσο ποσοστό υποτίμησης είναι είναι : ");

class Appreciation : public rivokal::testing::CalculatorTest<rivokal::Form5> {
protected:
    QString calculate(const QStringList& texts)
    {
        return rivokal::testing::calculate(window, texts, "Label4");
    }
};

// A fall is shown by its size under the depreciation text, never with a minus sign.
TEST_F(Appreciation, ShowsTheAverageYearlyRiseOrFall)
{
    // The rate is the yearly one that compounds from the first value to the second: 1210/1000 over
    // 2 years is the square root of 1.21, so 10%, and 810/1000 gives 0.9, a fall of 10%. No change
    // at all counts as a rise of 0.00%.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"1000", "1210", "2"}, appreciation + "10.00%"}, {{"1000", "810", "2"}, depreciation + "10.00%"},
        {{"1000", "1000", "5"}, appreciation + "0.00%"},  {{"1000", "0", "3"}, depreciation + "100.00%"},
        {{"800", "1000", "1"}, appreciation + "25.00%"},  {{"1000", "900", "1"}, depreciation + "10.00%"},
    };
    for (const auto& [texts, result] : cases) {
        EXPECT_EQ(calculate(texts), result) << texts.join(' ').toStdString();
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Appreciation, ARefusedTextShowsOneMessageAndKeepsTheResult)
{
    calculate({"1000", "1210", "2"});
    // The middle row is wrong in all three texts yet expects only the message about the first, so
    // checking must stop at the first refusal.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"1000", "1210", "2.5"}, "Ο αριθμός πρέπει να είναι ακέραιος"},
        {{"-1000", "x", "2.5"}, "Ο αριθμός πρέπει να είναι θετικός"},
        {{"1000", "", "2"}, "Πρέπει να εισάγετε αριθμητική ποσότητα"},
    };
    for (const auto& [texts, why] : cases) {
        dialogs.forget();
        EXPECT_EQ(calculate(texts), appreciation + "10.00%");
        EXPECT_EQ(dialogs.boxes(), (std::vector{message(why, MessageStyle::Critical, "Μη επιτρεπτή τιμή")}));
    }
}

// An acquisition value of 0 or no years of use give no average.
TEST_F(Appreciation, NoAcquisitionValueOrNoYearsShowTheErrorBoxAndKeepTheResult)
{
    calculate({"1000", "810", "2"});
    for (const QStringList& texts : {QStringList{"0", "1000", "2"}, QStringList{"1000", "1210", "0"}}) {
        // Emptied for each row, so that the comparison below sees only the box raised by this
        // calculation.
        dialogs.forget();
        EXPECT_EQ(calculate(texts), depreciation + "10.00%");
        EXPECT_EQ(dialogs.boxes(), (std::vector{message("Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε",
                                                        MessageStyle::Critical, "Σφάλμα υπολογισμού")}));
    }
}

} // namespace
