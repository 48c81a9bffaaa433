// The loan-transfer window as the user meets it: a housing loan moved as a Greek user types it, the new
// term that follows the months left, the refusals that name their box and each loan's schedule.

#include "rivokal/testing/calculator_test.h"
#include "rivokal/transfer/transfer_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using rivokal::testing::refused;

// Text1..Text11, the levies' (Text3, Text7) the text of their drop-down.
QLineEdit& boxOf(const QDialog& window, int number)
{
    const QString name = QString("Text%1").arg(number);
    if (auto* levy = window.findChild<QComboBox*>(name)) {
        return *levy->lineEdit();
    }
    return *window.findChild<QLineEdit*>(name);
}

class Transfer : public rivokal::testing::ShownWindowTest<rivokal::TransferWindow> {
protected:
    Transfer() : ShownWindowTest(rivokal::testing::greek()) {}

    QLineEdit& box(int number) { return boxOf(window, number); }
    // Types the texts into Text1, Text2, ... in order, leaving a box whose text is null as it is.
    void type(const QStringList& texts)
    {
        for (int at = 0; at < texts.size(); ++at) {
            if (!texts[at].isNull()) {
                box(at + 1).setText(texts[at]);
            }
        }
    }
    void press(const char* button) { window.findChild<QPushButton*>(button)->click(); }
    QString cell(int row, int column)
    {
        const QAbstractItemModel& model = *window.findChild<QTableView*>("Table1")->model();
        return model.index(row, column).data().toString();
    }
    QString lines() { return window.findChild<QLabel*>("Label3")->text(); }
};

// The first case of the help file: 120.000 over 240 months at 4,50 % + 0,12 %, moved to 3,20 % + 0,12 %
// with 1.200 of costs paid today.
const QStringList housing = {"120.000", "4,50", "0,12", "240", "0", "3,20", "0,12", QString(), "1.200"};

TEST_F(Transfer, ComparesKeepingTheLoanWithMovingIt)
{
    rivokal::testing::expectFitsAndOwnMnemonics(window);
    type(housing);
    EXPECT_EQ(box(8).text(), "240") << "the new term follows the months left";
    press("Command1");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(cell(1, 0), "Δόση");
    EXPECT_EQ(cell(1, 1), "766,97");
    EXPECT_EQ(cell(1, 2), "684,90");
    EXPECT_EQ(cell(1, 3), "-82,07");
    EXPECT_EQ(cell(6, 1), "4,72 %");
    EXPECT_EQ(cell(7, 2), "3,49 %");
    const QModelIndex lower = window.findChild<QTableView*>("Table1")->model()->index(1, 2);
    EXPECT_TRUE(lower.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(lower.data(Qt::AccessibleTextRole).toString(), "Δόση, Νέα προσφορά: 684,90, χαμηλότερο")
        << "a figure is heard with its row and column";
    EXPECT_TRUE(lines().contains("Καθαρό όφελος 18.497,43 €· η μεταφορά αποσβένεται τον 10ο μήνα."));
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QLabel*>("Label3"))
        << "the result takes the focus";

    // Results that no longer match the boxes or the choice go.
    window.findChild<QRadioButton*>("Option1(1)")->setChecked(true);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(cell(1, 1).isEmpty());
    press("Command1");
    EXPECT_TRUE(lines().contains("Νέα προσφορά: 121.200,00"));
    box(9).setText("1.000");
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(Transfer, TheNewTermFollowsTheMonthsLeftUntilItIsTyped)
{
    box(4).setText("180");
    EXPECT_EQ(box(8).text(), "180");
    box(8).setFocus();
    box(8).selectAll();
    QTest::keyClicks(&box(8), "300");
    box(4).setText("120");
    EXPECT_EQ(box(8).text(), "300");
    box(8).selectAll();
    QTest::keyClick(&box(8), Qt::Key_Delete);
    box(4).setText("96");
    EXPECT_EQ(box(8).text(), "96") << "emptied, it follows again";
}

// Each refusal names its box in the one wording, takes the focus there with the text selected, and shows
// no results; one that depends on other boxes names the box to change.
TEST_F(Transfer, RefusesABoxByName)
{
    struct Case {
        QStringList texts;
        bool costsAdded;
        int refused;
        QString said;
    };
    const QString reachBalance = QStringLiteral(
        ": πρέπει να είναι λιγότερα, ώστε τα έξοδα και η προμήθεια που πληρώνετε σήμερα να μη φτάνουν το "
        "υπόλοιπο.");
    const QString aboveLargest =
        QStringLiteral(", ώστε το νέο δάνειο, με το υπόλοιπο, την προμήθεια και τα έξοδα, να μην ξεπερνά το "
                       "100.000.000.000.");
    const std::vector<Case> cases = {
        {{"120.000 €"}, false, 1, "Υπόλοιπο κεφαλαίου σήμερα (€): γράψτε έναν αριθμό, χωρίς € ή %."},
        {{"0"},
         false,
         1,
         "Υπόλοιπο κεφαλαίου σήμερα (€): πρέπει να είναι αριθμός από 0,01 έως 100.000.000.000."},
        {{"120.000", "4,5", "11"},
         false,
         3,
         "Εισφορά Ν. 128/75 (%) (σημερινό δάνειο): πρέπει να είναι αριθμός από 0 έως 10."},
        {{"120.000", "99", "2"},
         false,
         2,
         "Επιτόκιο σημερινού δανείου (% ετησίως): πρέπει να είναι έως 98, ώστε μαζί με την εισφορά να μην "
         "ξεπερνά το 100."},
        {{"120.000", "4,5", "0,12", "240,5"},
         false,
         4,
         "Υπόλοιπες δόσεις (μήνες): πρέπει να είναι ακέραιος αριθμός από 1 έως 600."},
        {{"120.000", "4,5", "0,12", "240", "10,5"},
         false,
         5,
         "Προμήθεια πρόωρης εξόφλησης (% του υπολοίπου): πρέπει να είναι αριθμός από 0 έως 10."},
        {{"120.000", "4,5", "0,12", "240", "0", "3,2", "10,01"},
         false,
         7,
         "Εισφορά Ν. 128/75 (%) (νέο δάνειο): πρέπει να είναι αριθμός από 0 έως 10."},
        {{"120.000", "4,5", "0,12", "240", "0", "3,2", "0,12", "601"},
         false,
         8,
         "Διάρκεια νέου δανείου (μήνες): πρέπει να είναι ακέραιος αριθμός από 1 έως 600."},
        {{"120.000", "4,5", "0,12", "240", "0", "3,2", "0,12", "240", "0", "100"},
         true,
         10,
         "Έξοδα μεταφοράς (% του υπολοίπου): πρέπει να είναι αριθμός από 0 και κάτω από 100."},
        // Paid today, the costs and the fee must leave something of the balance, once rounded to the cent.
        {{"120.000", "4,5", "0,12", "240", "1", "3,2", "0,12", "240", "118.800"},
         false,
         9,
         "Έξοδα μεταφοράς (€)" + reachBalance},
        {{"120.000", "4,5", "0,12", "240", "0", "3,2", "0,12", "240", "119.999,996"},
         false,
         9,
         "Έξοδα μεταφοράς (€)" + reachBalance},
        {{"120.000", "4,5", "0,12", "240", "10", "3,2", "0,12", "240", "0", "90"},
         false,
         10,
         "Έξοδα μεταφοράς (% του υπολοίπου)" + reachBalance},
        {{"120.000", "4,5", "0,12", "240", "0", "3,2", "0,12", "240", "100.000.000.000"},
         false,
         9,
         "Έξοδα μεταφοράς (€)" + reachBalance},
        // Added to the new loan, they may not lend more than the largest amount.
        {{"100.000.000.000", "4,5", "0,12", "240", "0", "3,2", "0,12", "240", "0,01"},
         true,
         9,
         "Έξοδα μεταφοράς (€): πρέπει να είναι λιγότερα" + aboveLargest},
        {{"100.000.000.000", "4,5", "0,12", "240", "0", "3,2", "0,12", "240", "100.000.000.000"},
         true,
         9,
         "Έξοδα μεταφοράς (€): πρέπει να είναι λιγότερα" + aboveLargest},
        {{"100.000.000.000", "4,5", "0,12", "240", "0", "3,2", "0,12", "240", "0", "1"},
         true,
         10,
         "Έξοδα μεταφοράς (% του υπολοίπου): πρέπει να είναι λιγότερα" + aboveLargest},
        {{"100.000.000.000", "4,5", "0,12", "240", "0,5", "3,2", "0,12", "240"},
         true,
         5,
         "Προμήθεια πρόωρης εξόφλησης (% του υπολοίπου): πρέπει να είναι μικρότερη" + aboveLargest},
    };
    for (const Case& c : cases) {
        rivokal::TransferWindow fresh(policy);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        for (int at = 0; at < c.texts.size(); ++at) {
            boxOf(fresh, at + 1).setText(c.texts[at]);
        }
        fresh.findChild<QRadioButton*>(c.costsAdded ? "Option1(1)" : "Option1(0)")->setChecked(true);
        fresh.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(dialogs.messages(), (std::vector{refused(c.said)}));
        QLineEdit* refusedBox = &boxOf(fresh, c.refused);
        EXPECT_EQ(QApplication::focusWidget(), fresh.findChild<QWidget*>(QString("Text%1").arg(c.refused)))
            << c.said.toStdString();
        EXPECT_EQ(refusedBox->selectedText(), refusedBox->text()) << c.said.toStdString();
        EXPECT_TRUE(fresh.findChild<QLabel*>("Label3")->text().isEmpty());
        dialogs.forget();
    }
}

// Each schedule is that of the yearly rate its bank charges, over its months, of what it lends, and its
// total payable is the window's: the new loan's holds its monthly fee and the cash paid today.
TEST_F(Transfer, OpensTheScheduleOfEachLoan)
{
    type(housing);
    box(11).setText("5");
    for (const char* costs : {"Option1(0)", "Option1(1)"}) {
        window.findChild<QRadioButton*>(costs)->setChecked(true);
        press("Command1");
        for (const auto& [button, column, rate] : {std::tuple{"Command3", 1, "4,62 % ετήσιο ονομαστικό"},
                                                   {"Command4", 2, "3,32 % ετήσιο ονομαστικό"}}) {
            QString loan;
            QString payable;
            dialogs.inWindow([&](QDialog& schedule) {
                loan = schedule.findChild<QLabel*>("Label1")->text();
                const QAbstractItemModel& summary = *schedule.findChild<QTableView*>("Table2")->model();
                for (int row = 0; row < summary.rowCount(); ++row) {
                    if (summary.index(row, 0).data().toString() == "Συνολικό ποσό προς πληρωμή") {
                        payable = summary.index(row, 1).data().toString();
                    }
                }
            });
            press(button);
            EXPECT_TRUE(loan.contains(rate)) << loan.toStdString();
            EXPECT_EQ(payable, cell(5, column)) << costs << " " << button;
        }
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

// «Αποθήκευση…» proposes the window's title and writes the boxes of both loans as they were read, every
// figure and the lines; nothing is offered before there is a result, nor once it no longer holds.
TEST_F(Transfer, SavesTheComparison)
{
    QPushButton& save = *window.findChild<QPushButton*>("Command5");
    EXPECT_FALSE(save.isEnabled()) << "nothing to save yet";
    type(housing);
    press("Command1");
    QTemporaryDir folder;
    const QString csv = folder.filePath("transfer.csv");
    dialogs.saveAs(csv);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(csv); }));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.proposedNames(), (QStringList{"Μεταφορά δανείου"}));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const char* line :
         {";Σημερινό δάνειο", "Υπόλοιπο κεφαλαίου σήμερα (€);120000", ";Νέα προσφορά",
          "Έξοδα μεταφοράς (€);1200", "Τα έξοδα;τα πληρώνω σήμερα", ";Σημερινό δάνειο;Νέα προσφορά;Διαφορά",
          "Δόση;766,97;684,90;-82,07",
          "Καθαρό όφελος 18497,43 €· η μεταφορά αποσβένεται τον 10ο μήνα. Τα 1200,00 € που "
          "πληρώνετε σήμερα τα έχουν επιστρέψει οι δόσεις τον 15ο μήνα.",
          "Ενδεικτικός υπολογισμός· δεσμευτικοί είναι οι όροι της σύμβασης."}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line)))
            << line << " in " << lines.join(u'\n').toStdString();
    }
    box(6).setText("3");
    EXPECT_FALSE(save.isEnabled()) << "the comparison no longer holds";
}

} // namespace
