// The loan-cost window as the user meets it: two offers typed as a Greek user writes them, the
// refusals that name their box, the copy of Α into Β, the levy's drop-down and each loan's schedule.

#include "rivokal/loan_cost/loan_cost_window.h"
#include "rivokal/testing/calculator_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using rivokal::testing::refused;

class LoanCost : public rivokal::testing::ShownWindowTest<rivokal::LoanCostWindow> {
protected:
    LoanCost() : ShownWindowTest(rivokal::testing::greek()) {}

    QLineEdit& box(int number)
    {
        if (number == 3 || number == 10) {
            return *window.findChild<QComboBox*>(QString("Text%1").arg(number))->lineEdit();
        }
        return *window.findChild<QLineEdit*>(QString("Text%1").arg(number));
    }
    // Types the texts into the boxes from `first` on, in order.
    void type(int first, const QStringList& texts)
    {
        for (int at = 0; at < texts.size(); ++at) {
            box(first + at).setText(texts[at]);
        }
    }
    void press(const char* button) { window.findChild<QPushButton*>(button)->click(); }
    QLabel& figure(int column, int row)
    {
        return *window.findChild<QLabel*>(QString("Result%1(%2)").arg(column).arg(row));
    }
    QString summary() { return window.findChild<QLabel*>("Label21")->text(); }
};

TEST_F(LoanCost, ComparesTwoOffersAndSaysWhenTheLowerRatePaysMore)
{
    EXPECT_EQ(box(3).text(), "0,60");
    EXPECT_EQ(box(5).text(), "0");
    EXPECT_LE(window.minimumHeight(), 614 - 60)
        << "its least size fits 1366×768 at 125 % with a title bar and a panel";
    type(1, {"15.000", "9,90", "0,60", "60", "150", "1", "0"});
    type(8, {"15.000", "8,90", "0,6", "84", "300", "0", "2,50"});
    press("Command1");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(figure(1, 7).text(), "11,99 %");
    EXPECT_EQ(figure(2, 7).text(), "10,99 %");
    EXPECT_EQ(figure(3, 7).text(), "-1,00 %");
    EXPECT_EQ(figure(1, 6).text(), "19.644,44");
    EXPECT_EQ(figure(2, 6).text(), "21.103,40");
    // The lower of each row is bold and said to be lower; the other is neither. Each is heard with its
    // row and column, its amount whole.
    for (const auto& [lower, higher] :
         {std::pair{&figure(2, 7), &figure(1, 7)}, {&figure(1, 6), &figure(2, 6)}}) {
        EXPECT_TRUE(lower->font().bold());
        EXPECT_TRUE(lower->accessibleName().endsWith(", χαμηλότερο"))
            << lower->accessibleName().toStdString();
        EXPECT_FALSE(higher->font().bold());
        EXPECT_FALSE(higher->accessibleName().contains("χαμηλότερο"));
    }
    EXPECT_EQ(figure(1, 6).accessibleName(), "Συνολικό ποσό προς πληρωμή, Α: 19644,44, χαμηλότερο");
    EXPECT_EQ(figure(3, 6).accessibleName(), "Συνολικό ποσό προς πληρωμή, Διαφορά (Β − Α): +1458,96");
    EXPECT_EQ(figure(3, 7).accessibleName(), "ΣΕΠΠΕ, Διαφορά (Β − Α): -1,00 %");
    EXPECT_TRUE(summary().endsWith("\nΤο Β έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα."));
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QLabel*>("Label21"))
        << "the result takes the focus";

    // Figures that no longer match the boxes go.
    box(11).setText("72");
    EXPECT_TRUE(figure(1, 7).text().isEmpty());
    EXPECT_TRUE(summary().isEmpty());
    EXPECT_FALSE(figure(2, 7).font().bold());
}

TEST_F(LoanCost, ALoanAloneLeavesTheOtherColumnEmpty)
{
    type(1, {"8.000", "0", "0", "24", "240"});
    press("Command1");
    EXPECT_EQ(figure(1, 0).text(), "333,33");
    EXPECT_EQ(figure(1, 1).text(), "333,41");
    EXPECT_EQ(figure(1, 7).text(), "2,98 %");
    EXPECT_TRUE(figure(2, 7).text().isEmpty() && figure(3, 7).text().isEmpty());
    EXPECT_EQ(summary(),
              "Δάνειο Α: 8.000,00 με 0 % και εισφορά 0 % για 24 μήνες· συνολικά 8.240,00, ΣΕΠΠΕ 2,98 %.");
}

// A rate and levy of 100 % together are taken, although their fractions add up to a little more.
TEST_F(LoanCost, TakesARateAndLevyOfAHundredPercentTogether)
{
    type(1, {"15.000", "98,18", "1,82", "60"});
    press("Command1");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(figure(1, 7).text().isEmpty());
}

// Each refusal names its box and loan, takes the focus there with the text selected, and shows no
// figures; Β is checked once its amount, rate or term is given.
TEST_F(LoanCost, RefusesABoxByName)
{
    const auto feesReachTheAmount = [](const char* box) {
        return QStringLiteral(
                   "Εφάπαξ έξοδα (%1) (Α): πρέπει να είναι λιγότερα από το ποσό του δανείου, μαζί με τα "
                   "άλλα εφάπαξ έξοδα.")
            .arg(box);
    };
    struct Case {
        QStringList a;
        QStringList b;
        int refused;
        QString said;
    };
    const std::vector<Case> cases = {
        {{"15.000 €", "9,9", "0,6", "60"}, {}, 1, "Ποσό δανείου (Α): γράψτε έναν αριθμό, χωρίς € ή %."},
        {{"15.000", "9,9", "0,6", "601"},
         {},
         4,
         "Διάρκεια (μήνες) (Α): πρέπει να είναι ακέραιος αριθμός από 1 έως 600."},
        {{"15.000", "9,9", "0,6", "60,5"},
         {},
         4,
         "Διάρκεια (μήνες) (Α): πρέπει να είναι ακέραιος αριθμός από 1 έως 600."},
        {{"15.000", "99", "2", "60"},
         {},
         2,
         "Ονομαστικό επιτόκιο (% ετησίως) (Α): πρέπει να είναι έως 98, ώστε μαζί με την εισφορά να μην "
         "ξεπερνά το 100."},
        {{"15.000", "9,9", "11", "60"},
         {},
         3,
         "Εισφορά Ν. 128/75 (%) (Α): πρέπει να είναι αριθμός από 0 έως 10."},
        {{"0", "9,9", "0,6", "60"},
         {},
         1,
         "Ποσό δανείου (Α): πρέπει να είναι αριθμός από 0,01 έως 100.000.000.000."},
        // Fees that reach the amount once rounded to the cent, as the bank rounds them, name the box to
        // change: the share where it alone takes the amount, else the fee in €.
        {{"15.000", "9,9", "0,6", "60", "15.000"}, {}, 5, feesReachTheAmount("€")},
        {{"15.000", "9,9", "0,6", "60", "14.999,996"}, {}, 5, feesReachTheAmount("€")},
        {{"15.000", "9,9", "0,6", "60", "7.500", "50"}, {}, 5, feesReachTheAmount("€")},
        {{"15.000", "9,9", "0,6", "60", "0", "100"}, {}, 6, feesReachTheAmount("% ποσού")},
        {{"15.000", "9,9", "0,6", "60", "0", "99,99997"}, {}, 6, feesReachTheAmount("% ποσού")},
        {{"15.000", "9,9", "0,6", "60", "10", "100"}, {}, 6, feesReachTheAmount("% ποσού")},
        {{"15.000", "9,9", "0,6", "60"},
         {"15.000", "8,9"},
         11,
         "Διάρκεια (μήνες) (Β): γράψτε έναν αριθμό, χωρίς € ή %."},
    };
    for (const Case& c : cases) {
        rivokal::LoanCostWindow fresh(policy);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        for (int at = 0; at < c.a.size(); ++at) {
            QWidget* text = fresh.findChild<QWidget*>(QString("Text%1").arg(at + 1));
            auto* combo = qobject_cast<QComboBox*>(text);
            (combo ? combo->lineEdit() : static_cast<QLineEdit*>(text))->setText(c.a[at]);
        }
        for (int at = 0; at < c.b.size(); ++at) {
            fresh.findChild<QLineEdit*>(QString("Text%1").arg(at + 8))->setText(c.b[at]);
        }
        fresh.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(dialogs.messages(), (std::vector{refused(c.said)}));
        QWidget* refusedBox = fresh.findChild<QWidget*>(QString("Text%1").arg(c.refused));
        EXPECT_EQ(QApplication::focusWidget(), refusedBox) << c.said.toStdString();
        auto* combo = qobject_cast<QComboBox*>(refusedBox);
        const QLineEdit& text = combo ? *combo->lineEdit() : *static_cast<QLineEdit*>(refusedBox);
        EXPECT_EQ(text.selectedText(), text.text()) << c.said.toStdString();
        EXPECT_TRUE(fresh.findChild<QLabel*>("Result1(7)")->text().isEmpty());
        dialogs.forget();
    }
}

TEST_F(LoanCost, CopiesTheFirstLoanIntoTheSecondAndPicksALevyFromTheList)
{
    type(1, {"150.000", "3,6", "0,6", "300", "800"});
    QComboBox& levy = *window.findChild<QComboBox*>("Text3");
    ASSERT_EQ(levy.count(), 3);
    EXPECT_EQ(levy.itemText(1), "0,12 — στεγαστικά δάνεια");
    levy.setFocus();
    QTest::keyClick(&levy, Qt::Key_Down); // from the levy typed to the next of the list
    EXPECT_EQ(box(3).text(), "0,12");
    box(3).clear();
    QTest::keyClicks(&levy, "0,6");
    EXPECT_EQ(box(3).text(), "0,6") << "what is typed is not completed to a value of the list";
    QTest::keyClick(&levy, Qt::Key_Up);
    EXPECT_EQ(box(3).text(), "0,60");
    QTest::keyClick(&levy, Qt::Key_Down);
    press("Command3");
    for (int at = 1; at <= 7; ++at) {
        EXPECT_EQ(box(at + 7).text(), box(at).text()) << at;
    }
    press("Command1");
    EXPECT_EQ(figure(1, 0).text(), "768,75");
    EXPECT_EQ(figure(3, 7).text(), "0,00 %");
    EXPECT_FALSE(figure(1, 7).font().bold() || figure(2, 7).font().bold())
        << "equal figures: neither is lower";
}

// Enter in the levy's box calculates once, whether the key reaches the box or the text inside it.
TEST_F(LoanCost, EnterInTheLevyBoxCalculatesOnce)
{
    QComboBox& levy = *window.findChild<QComboBox*>("Text3");
    for (QWidget* target : {static_cast<QWidget*>(&levy), static_cast<QWidget*>(levy.lineEdit())}) {
        levy.setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(dialogs.messages().size(), 1U);
        dialogs.forget();
    }
}

// Each loan's schedule is that of the yearly rate the bank charges, 9,90 + 0,60 = 10,5 %, over 12 a year.
TEST_F(LoanCost, OpensTheScheduleOfEachLoan)
{
    type(1, {"15.000", "9,90", "0,60", "60"});
    QString opened;
    QString loan;
    dialogs.inWindow([&](QDialog& schedule) {
        opened = schedule.objectName();
        loan = schedule.findChild<QLabel*>("Label1")->text();
    });
    press("Command4");
    EXPECT_EQ(opened, "ScheduleForm");
    EXPECT_TRUE(loan.contains("10,5 % ετήσιο ονομαστικό")) << loan.toStdString();
    EXPECT_TRUE(loan.contains("322,41")) << loan.toStdString();
    press("Command5");
    EXPECT_EQ(dialogs.messages(),
              (std::vector{refused("Ποσό δανείου (Β): γράψτε έναν αριθμό, χωρίς € ή %.")}));
}

} // namespace
