/*
 * Drives the simple interest window as a user would and compares the result label and the recorded
 * dialogs. Each test starts with a new window, but the calculations inside one test share it, so
 * an earlier result stays on show when a later input is refused or overflows. The refusal and
 * overflow tests rely on this: they calculate a good value first and then expect to see it again.
 */
#include "rivokal/calc/form2.h"
#include "rivokal/calc/tests/calculator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using runtime::MessageStyle;
using runtime::testing::message;

namespace {

const QString prefix = QStringLiteral("Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : ");

class SimpleInterest : public rivokal::testing::CalculatorTest<rivokal::form2> {
protected:
    // Types the three texts and presses "Υπολογισμός"; gives the result label's text.
    QString calculate(const QString& capital, const QString& rate, const QString& days)
    {
        return rivokal::testing::calculate(window, {capital, rate, days}, "Label4");
    }
};

TEST_F(SimpleInterest, ShowsTheInterestInTheFixedFormat)
{
    // The comma case is 1000.5 x 4 x 1 / 36000 = 0.1112, shown as 0.11.
    const std::vector<std::tuple<QString, QString, QString, QString>> cases = {
        {"1000", "5", "360", "50.00"}, {"1000", "5", "90", "12.50"}, {"1000", "5", "0", "0.00"},
        {"1000", "0", "30", "0.00"},   {"1000,5", "4", "1", "0.11"}, {"0", "0", "0", "0.00"},
    };
    for (const auto& [capital, rate, days, interest] : cases) {
        EXPECT_EQ(calculate(capital, rate, days), prefix + interest) << capital.toStdString();
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(SimpleInterest, ARefusedTextShowsOneMessageAndKeepsTheResult)
{
    calculate("1000", "5", "360");
    // The first two rows have faults in later boxes too, yet one message is expected: the boxes
    // are checked in the order capital, rate, days, and the first refusal ends the click.
    const std::vector<std::tuple<QString, QString, QString, QString>> cases = {
        {"", "x", "-1", "Πρέπει να εισάγετε αριθμητική ποσότητα"},
        {"1000", "-5", "x", "Ο αριθμός πρέπει να είναι θετικός"},
        {"1000", "5", "30.5", "Ο αριθμός πρέπει να είναι ακέραιος"},
    };
    for (const auto& [capital, rate, days, why] : cases) {
        // Dropping the boxes of the round before lets the comparison below demand exactly one
        // message.
        dialogs.forget();
        EXPECT_EQ(calculate(capital, rate, days), prefix + "50.00");
        EXPECT_EQ(dialogs.boxes(), (std::vector{message(why, MessageStyle::Critical, "Μη επιτρεπτή τιμή")}));
    }
}

TEST_F(SimpleInterest, AnOverflowShowsTheErrorBoxAndKeepsTheResult)
{
    calculate("1000", "5", "90");
    // Both texts are valid numbers, so they pass the checks; it is the product K x r, 1e400, that
    // exceeds the largest double, about 1.8e308.
    EXPECT_EQ(calculate("1e200", "1e200", "1"), prefix + "12.50");
    EXPECT_EQ(dialogs.boxes(), (std::vector{message("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί",
                                                    MessageStyle::Critical, "Σφάλμα υπολογισμού")}));
}

TEST_F(SimpleInterest, EnterInATextBoxCalculatesAndExitUnloads)
{
    window.show();
    window.findChild<QLineEdit*>("Text1")->setText("1000");
    window.findChild<QLineEdit*>("Text2")->setText("5");
    window.findChild<QLineEdit*>("Text3")->setText("360");
    QTest::keyClick(window.findChild<QLineEdit*>("Text3"), Qt::Key_Return);
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), prefix + "50.00");
    window.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
