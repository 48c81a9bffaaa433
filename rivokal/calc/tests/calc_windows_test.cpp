/*
 * Runs the three box windows from their rows and checks the sentences they show. One table serves
 * them all: an entry names a row, the texts to type and the whole expected result, and the
 * fixture's calculate turns the first two into the third. A second test builds a window by hand to
 * reach the Return key and the exit button.
 */
#include "rivokal/calc/calc_windows.h"
#include "rivokal/testing/calculator_test.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString interest = QStringLiteral("Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : ");
const QString appreciation = QStringLiteral("Το μέσο ποσοστό υπερτίμησης είναι είναι : ");
const QString depreciation = QStringLiteral("Το μέσο ποσοστό υποτίμησης είναι είναι : ");

// The row is held by reference and must outlive the table; the rows used are namespace-scope
// constants.
struct Sentence {
    const rivokal::BoxWindowRow& row;
    QStringList texts;
    QString sentence;
};

class CalcWindows : public rivokal::testing::CalculatorTest {};

// The compound interest names its years; a fall is shown by its size under the depreciation text,
// never with a minus sign.
TEST_F(CalcWindows, WordTheirResultInTheFixedFormat)
{
    // Decimal comma and point are both accepted: 2500,5 at 3.5 for 1 year is 2500.5 x 1.035 =
    // 2588.0175, shown as 2588.02. In Form5, 1000 to 810 over 2 years is a yearly factor of 0.9,
    // hence 10.00% under the depreciation text.
    const std::vector<Sentence> sentences = {
        {rivokal::form2, {"1000", "5", "360"}, interest + "50.00"},
        {rivokal::form2, {"1000", "5", "90"}, interest + "12.50"},
        {rivokal::form2, {"1000", "5", "0"}, interest + "0.00"},
        {rivokal::form2, {"1000", "0", "30"}, interest + "0.00"},
        {rivokal::form2, {"1000,5", "4", "1"}, interest + "0.11"},
        {rivokal::form2, {"0", "0", "0"}, interest + "0.00"},
        {rivokal::Form3, {"1000", "10", "2"}, "Το Κεφάλαιο μετά από 2 έτη θα είναι : 1210.00"},
        {rivokal::Form3, {"1000", "10", "0"}, "Το Κεφάλαιο μετά από 0 έτη θα είναι : 1000.00"},
        {rivokal::Form3, {"1000", "0", "25"}, "Το Κεφάλαιο μετά από 25 έτη θα είναι : 1000.00"},
        {rivokal::Form3, {"2500,5", "3.5", "1"}, "Το Κεφάλαιο μετά από 1 έτη θα είναι : 2588.02"},
        {rivokal::Form5, {"1000", "1210", "2"}, appreciation + "10.00%"},
        {rivokal::Form5, {"1000", "810", "2"}, depreciation + "10.00%"},
        {rivokal::Form5, {"1000", "1000", "5"}, appreciation + "0.00%"},
        {rivokal::Form5, {"1000", "0", "3"}, depreciation + "100.00%"},
        {rivokal::Form5, {"800", "1000", "1"}, appreciation + "25.00%"},
        {rivokal::Form5, {"1000", "900", "1"}, depreciation + "10.00%"},
    };
    for (const auto& [row, texts, sentence] : sentences) {
        EXPECT_EQ(calculate(row, texts), sentence)
            << row.design.name.toStdString() << ' ' << texts.join(' ').toStdString();
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(CalcWindows, EnterInATextBoxCalculatesAndExitUnloads)
{
    rivokal::BoxWindow window(rivokal::form2, policy);
    window.show();
    window.findChild<QLineEdit*>("Text1")->setText("1000");
    window.findChild<QLineEdit*>("Text2")->setText("5");
    window.findChild<QLineEdit*>("Text3")->setText("360");
    // The key goes to Text3 and not to the button, so the result proves that Return in a text box
    // starts the calculation.
    QTest::keyClick(window.findChild<QLineEdit*>("Text3"), Qt::Key_Return);
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), interest + "50.00");
    window.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
