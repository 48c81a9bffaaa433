/*
 * Checks the rows of the annuity windows through the box window they describe: the sentence shown
 * for given texts, and the caption of the period box. The shared fixture supplies the dialogs, the
 * policy and the helper that opens a row's window, calculates and returns the sentence.
 */
#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/testing/calculator_test.h"

#include <gtest/gtest.h>

using rivokal::BoxWindowRow;

namespace {

// Written out in full, so that the wording of each row is checked and not just its number.
const QString futureValue =
    QStringLiteral("Η μελλοντική αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString interest = QStringLiteral("Ο τόκος για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString periods =
    QStringLiteral("Ο αριθμός των περιόδων για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString instalment =
    QStringLiteral("Το ποσό της δόσης για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString rate = QStringLiteral("Το επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString principal =
    QStringLiteral("Η κύρια πληρωμή για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString presentValue =
    QStringLiteral("Η παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ");

class AnnuityWindows : public rivokal::testing::CalculatorTest {};

// Refers to the row instead of copying it; the rows are constants that outlive the table.
struct Answer {
    const BoxWindowRow& row;
    QStringList texts;
    QString sentence;
};

// The cases for one loan support each other. Over 2 periods at 10 percent, 1000 costs 576.19 a
// period, which is 100.00 + 476.19 in the first and 52.38 + 523.81 in the second, and the two
// principal parts add up to 1000. Two instalments of 500 repay exactly 1000, so their rate is
// 0.00%.
TEST_F(AnnuityWindows, ShowTheAnswerOfTheirFunctionAfterTheirPrefix)
{
    const std::vector<Answer> answers = {
        {rivokal::Form6, {"10", "2", "0", "1000"}, futureValue + "1210.00"},
        {rivokal::Form6, {"10", "2", "100", "0"}, futureValue + "-210.00"},
        {rivokal::Form6, {"10", "0", "0", "1000"}, futureValue + "1000.00"},
        {rivokal::Form7, {"10", "2", "1", "1000"}, interest + "100.00"},
        {rivokal::Form7, {"10", "2", "2", "1000"}, interest + "52.38"},
        {rivokal::Form8, {"10", "300", "1000"}, periods + "4"},
        {rivokal::Form8, {"0", "250", "1000"}, periods + "4"},
        {rivokal::Form8, {"0", "400", "1000"}, periods + "3"},
        {rivokal::Form9, {"10", "2", "1000"}, instalment + "576.19"},
        {rivokal::Form9, {"0", "10", "1000"}, instalment + "100.00"},
        {rivokal::Form10, {"600", "2", "1000"}, rate + "13.07%"},
        {rivokal::Form10, {"500", "2", "1000"}, rate + "0.00%"},
        {rivokal::Form11, {"10", "2", "1", "1000"}, principal + "476.19"},
        {rivokal::Form11, {"10", "2", "2", "1000"}, principal + "523.81"},
        {rivokal::Form13, {"10", "2", "100"}, presentValue + "173.55"},
        {rivokal::Form13, {"0", "3", "100"}, presentValue + "300.00"},
    };
    for (const auto& [row, texts, sentence] : answers) {
        // The row's name and the texts are printed on failure, as the loop alone would not tell
        // which case broke.
        EXPECT_EQ(calculate(row, texts), sentence)
            << row.design.name.toStdString() << ' ' << texts.join(' ').toStdString();
    }
    // One check after the loop is enough, because nothing clears the dialogs between the cases.
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The third box of the interest and principal windows asks which period, not a payment amount.
TEST_F(AnnuityWindows, ThePeriodBoxIsCaptionedPeriod)
{
    for (const BoxWindowRow* row : {&rivokal::Form7, &rivokal::Form11}) {
        // The window is only built, not clicked: both texts come from the design.
        const rivokal::BoxWindow window(*row, policy);
        EXPECT_EQ(window.findChild<QLabel*>("Label3")->text(), "Περίοδος");
        EXPECT_EQ(window.findChild<QLineEdit*>("Text3")->accessibleName(), "Περίοδος");
    }
}

} // namespace
