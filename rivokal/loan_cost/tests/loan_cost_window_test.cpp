// The loan-cost window as the user meets it: two offers typed as a Greek user writes them, their
// plans, the refusals that name their box, the copy of Α into Β, the levy's drop-down, each loan's
// schedule with its fees, and the comparison saved and printed.

#include "rivokal/loan_cost/loan_cost_window.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/ui/table.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using rivokal::testing::refused;

// The boxes of Α are Text1..Text11 and those of Β Text12..Text22.
constexpr int boxesOfA = 11;
constexpr int typeBox = 5;

const QStringList pairA = {"15.000", "9,90", "0,60", "60", "", "0", "0", "150", "1", "0", "0"};
const QStringList pairB = {"15.000", "8,90", "0,60", "84", "", "0", "0", "300", "0", "2,50", "0"};

class LoanCost : public rivokal::testing::ShownWindowTest<rivokal::LoanCostWindow> {
protected:
    LoanCost() : ShownWindowTest(rivokal::testing::greek()) {}

    QLineEdit& box(int number)
    {
        QWidget* text = window.findChild<QWidget*>(QString("Text%1").arg(number));
        auto* combo = qobject_cast<QComboBox*>(text);
        return combo ? *combo->lineEdit() : *static_cast<QLineEdit*>(text);
    }
    QComboBox& type(int column)
    {
        return *window.findChild<QComboBox*>(QString("Text%1").arg(column * boxesOfA + typeBox));
    }
    // Types the texts into a column's boxes in order, an empty text leaving its box as it is.
    void fill(int column, const QStringList& texts)
    {
        for (int at = 0; at < texts.size(); ++at) {
            if (at + 1 != typeBox && !texts[at].isEmpty()) {
                box(column * boxesOfA + at + 1).setText(texts[at]);
            }
        }
    }
    void press(const char* button) { window.findChild<QPushButton*>(button)->click(); }
    QAbstractItemModel& figures() { return *window.findChild<runtime::Table*>("Table1")->model(); }
    // A row of the table: its caption, then each column's figure.
    QStringList row(int line)
    {
        QStringList cells;
        for (int column = 0; column < figures().columnCount(); ++column) {
            cells << figures().index(line, column).data().toString();
        }
        return cells;
    }
    QString summary() { return window.findChild<QLabel*>("Label21")->text(); }
};

TEST_F(LoanCost, ComparesTwoOffersAndSaysWhichToTake)
{
    EXPECT_EQ(box(3).text(), "0,60");
    EXPECT_EQ(box(6).text(), "0");
    EXPECT_EQ(type(0).currentText(), "Ίσες δόσεις");
    rivokal::testing::expectFitsAndOwnMnemonics(window);
    fill(0, pairA);
    fill(1, pairB);
    press("Command1");
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(figures().rowCount(), 8);
    EXPECT_EQ(row(0), (QStringList{"Δόση", "322,41", "245,16", "-77,25"}));
    EXPECT_EQ(row(6), (QStringList{"Συνολικό ποσό προς πληρωμή", "19.644,44", "21.103,40", "+1.458,96"}));
    EXPECT_EQ(row(7), (QStringList{"ΣΕΠΠΕ", "11,99 %", "10,99 %", "-1,00 μονάδες"}));
    // The lower of each row is bold and said to be lower; the other is neither.
    for (const auto& [line, lower, higher] : {std::tuple{7, 2, 1}, {6, 1, 2}}) {
        const QModelIndex lowerCell = figures().index(line, lower);
        const QModelIndex higherCell = figures().index(line, higher);
        EXPECT_TRUE(lowerCell.data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(lowerCell.data(Qt::AccessibleDescriptionRole).toString(), "χαμηλότερο");
        EXPECT_FALSE(higherCell.data(Qt::FontRole).isValid());
        EXPECT_FALSE(higherCell.data(Qt::AccessibleDescriptionRole).isValid());
    }
    // Each figure is heard with its row and column, its amount whole.
    EXPECT_EQ(figures().index(6, 1).data(Qt::AccessibleTextRole).toString(),
              "Συνολικό ποσό προς πληρωμή, Α: 19644,44, χαμηλότερο");
    EXPECT_EQ(figures().index(7, 3).data(Qt::AccessibleTextRole).toString(),
              "ΣΕΠΠΕ, Διαφορά (Β − Α): -1,00 μονάδες");
    EXPECT_TRUE(
        summary().endsWith("\nΤο Α κοστίζει συνολικά 1.458,96 λιγότερα.\n"
                           "Το Β έχει μικρότερη μηνιαία καταβολή κατά 74,75, για 24 μήνες περισσότερους.\n"
                           "Το Β έχει χαμηλότερο ΣΕΠΠΕ αλλά συνολικά πληρώνετε περισσότερα."))
        << summary().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QLabel*>("Label21"))
        << "the result takes the focus";

    // Figures that no longer match the boxes go, and so does what would be saved.
    type(1).setCurrentIndex(1);
    EXPECT_EQ(figures().rowCount(), 0);
    EXPECT_TRUE(summary().isEmpty());
    EXPECT_FALSE(window.findChild<QPushButton*>("Command6")->isEnabled());
}

// Every plan of the boxes, a loan alone: its rows are those of its plan.
TEST_F(LoanCost, ShowsTheRowsOfEachPlan)
{
    struct Case {
        QStringList a;
        int type;
        std::vector<QStringList> rows; // the first rows of the table
        QString total;
    };
    const std::vector<Case> cases = {
        {{"1.500", "15,95", "0,60", "12", "", "0", "0", "0", "0", "0", "15"},
         1,
         {{"Πρώτη δόση", "145,69"}, {"Τελευταία δόση", "126,72"}},
         "ΣΕΠΠΕ 20,15 %"},
        {{"15.000", "9,90", "0,60", "60", "", "6", "0", "150", "1"},
         0,
         {{"Δόση χάριτος", "131,25"}, {"Δόση", "349,74"}, {"Τελευταία δόση", "349,96"}},
         "συνολικά 19.973,68, ΣΕΠΠΕ 11,92 %"},
        {{"10.000", "8", "0,60", "12", "", "11", "10.000"},
         0,
         {{"Δόση χάριτος", "71,67"}, {"Δόση", "71,67"}, {"Τελευταία δόση", "10.071,67"}},
         "συνολικά 10.860,04, ΣΕΠΠΕ 8,95 %"},
        {{"20.000", "6,90", "0,60", "48", "", "0", "6.000", "250", "0", "5"},
         0,
         {{"Δόση", "376,00"}, {"Τελευταία δόση", "6.376,23"}, {"Μηνιαία καταβολή (δόση + έξοδα)", "381,00"}},
         "συνολικά 24.538,23, ΣΕΠΠΕ 8,80 %"},
    };
    for (const Case& c : cases) {
        fill(0, {"", "", "", "", "", "0", "0", "0", "0", "0", "0"});
        fill(0, c.a);
        type(0).setCurrentIndex(c.type);
        press("Command1");
        EXPECT_TRUE(dialogs.messages().empty()) << c.total.toStdString();
        for (std::size_t line = 0; line < c.rows.size(); ++line) {
            EXPECT_EQ(row(static_cast<int>(line)), c.rows[line]) << c.total.toStdString();
        }
        EXPECT_TRUE(summary().contains(c.total)) << summary().toStdString();
        dialogs.forget();
    }
}

// The boxes stand in an area that scrolls within the least size: the box that takes the focus shows.
TEST_F(LoanCost, TheBoxThatTakesTheFocusScrollsIntoView)
{
    auto& area = *window.findChild<QScrollArea*>("Area1");
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0) << "the boxes are taller than the area";
    EXPECT_TRUE(area.verticalScrollBar()->isVisible()) << "and a scroll bar says so";
    QLineEdit& yearly = box(2 * boxesOfA);
    yearly.setFocus();
    QTest::qWait(1);
    const QRect shown(yearly.mapTo(area.viewport(), QPoint()), yearly.size());
    EXPECT_TRUE(area.viewport()->rect().contains(shown));
}

// A rate and levy of 100 % together are taken, although their fractions add up to a little more.
TEST_F(LoanCost, TakesARateAndLevyOfAHundredPercentTogether)
{
    fill(0, {"15.000", "98,18", "1,82", "60"});
    press("Command1");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(figures().rowCount(), 8);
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
        int type;
        QStringList b;
        int refused;
        QString said;
    };
    const std::vector<Case> cases = {
        {{"15.000 €", "9,9", "0,6", "60"}, 0, {}, 1, "Ποσό δανείου (Α): γράψτε έναν αριθμό, χωρίς € ή %."},
        {{"15.000", "9,9", "0,6", "601"},
         0,
         {},
         4,
         "Διάρκεια (μήνες) (Α): πρέπει να είναι ακέραιος αριθμός από 1 έως 600."},
        {{"15.000", "9,9", "0,6", "60,5"},
         0,
         {},
         4,
         "Διάρκεια (μήνες) (Α): πρέπει να είναι ακέραιος αριθμός από 1 έως 600."},
        {{"15.000", "99", "2", "60"},
         0,
         {},
         2,
         "Ονομαστικό επιτόκιο (% ετησίως) (Α): πρέπει να είναι έως 98, ώστε μαζί με την εισφορά να μην "
         "ξεπερνά το 100."},
        {{"15.000", "9,9", "11", "60"},
         0,
         {},
         3,
         "Εισφορά Ν. 128/75 (%) (Α): πρέπει να είναι αριθμός από 0 έως 10."},
        {{"0", "9,9", "0,6", "60"},
         0,
         {},
         1,
         "Ποσό δανείου (Α): πρέπει να είναι αριθμός από 0,01 έως 100.000.000.000."},
        // The plan's boxes, bounded by the term and the amount, as the schedule bounds them.
        {{"15.000", "9,9", "0,6", "60", "", "60"},
         0,
         {},
         6,
         "Περίοδος χάριτος (δόσεις) (Α): πρέπει να είναι ακέραιος αριθμός από 0 έως 59."},
        {{"15.000", "9,9", "0,6", "60", "", "0", "15.000,01"},
         0,
         {},
         7,
         "Υπόλοιπο στη λήξη (€) (Α): πρέπει να είναι αριθμός από 0 έως 15.000."},
        {{"15.000", "9,9", "0,6", "60", "", "0", "5.000"},
         1,
         {},
         7,
         "Υπόλοιπο στη λήξη (€) (Α): πρέπει να είναι 0 με σταθερό χρεολύσιο."},
        {{"15.000", "9,9", "0,6", "60", "", "0", "0", "0", "0", "0", "-1"},
         0,
         {},
         11,
         "Ετήσια έξοδα (€) (Α): πρέπει να είναι αριθμός από 0 έως 100.000.000.000."},
        // Fees that reach the amount once rounded to the cent, as the bank rounds them, name the box to
        // change: the share where it alone takes the amount, else the fee in €.
        {{"15.000", "9,9", "0,6", "60", "", "0", "0", "15.000"}, 0, {}, 8, feesReachTheAmount("€")},
        {{"15.000", "9,9", "0,6", "60", "", "0", "0", "14.999,996"}, 0, {}, 8, feesReachTheAmount("€")},
        {{"15.000", "9,9", "0,6", "60", "", "0", "0", "7.500", "50"}, 0, {}, 8, feesReachTheAmount("€")},
        {{"15.000", "9,9", "0,6", "60", "", "0", "0", "0", "100"}, 0, {}, 9, feesReachTheAmount("% ποσού")},
        {{"15.000", "9,9", "0,6", "60", "", "0", "0", "0", "99,99997"},
         0,
         {},
         9,
         feesReachTheAmount("% ποσού")},
        {{"15.000", "9,9", "0,6", "60", "", "0", "0", "10", "100"}, 0, {}, 9, feesReachTheAmount("% ποσού")},
        {{"15.000", "9,9", "0,6", "60"},
         0,
         {"15.000", "8,9"},
         15,
         "Διάρκεια (μήνες) (Β): γράψτε έναν αριθμό, χωρίς € ή %."},
    };
    for (const Case& c : cases) {
        rivokal::LoanCostWindow fresh(policy);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        const auto boxOf = [&fresh](int number) {
            QWidget* text = fresh.findChild<QWidget*>(QString("Text%1").arg(number));
            auto* combo = qobject_cast<QComboBox*>(text);
            return combo ? combo->lineEdit() : static_cast<QLineEdit*>(text);
        };
        for (int at = 0; at < c.a.size(); ++at) {
            if (!c.a[at].isEmpty()) {
                boxOf(at + 1)->setText(c.a[at]);
            }
        }
        fresh.findChild<QComboBox*>(QString("Text%1").arg(typeBox))->setCurrentIndex(c.type);
        for (int at = 0; at < c.b.size(); ++at) {
            boxOf(at + 1 + boxesOfA)->setText(c.b[at]);
        }
        fresh.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(dialogs.messages(), (std::vector{refused(c.said)}));
        const QLineEdit& text = *boxOf(c.refused);
        EXPECT_EQ(QApplication::focusWidget(), fresh.findChild<QWidget*>(QString("Text%1").arg(c.refused)))
            << c.said.toStdString();
        EXPECT_EQ(text.selectedText(), text.text()) << c.said.toStdString();
        EXPECT_EQ(fresh.findChild<runtime::Table*>("Table1")->model()->rowCount(), 0);
        dialogs.forget();
    }
}

TEST_F(LoanCost, CopiesTheFirstLoanIntoTheSecondAndPicksALevyFromTheList)
{
    fill(0, {"150.000", "3,6", "0,6", "300", "", "12", "0", "800"});
    type(0).setCurrentIndex(1);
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
    for (int at = 1; at <= boxesOfA; ++at) {
        if (at != typeBox) {
            EXPECT_EQ(box(at + boxesOfA).text(), box(at).text()) << at;
        }
    }
    EXPECT_EQ(type(1).currentIndex(), 1);
    press("Command1");
    EXPECT_EQ(row(0), (QStringList{"Δόση χάριτος", "465,00", "465,00", "0,00"}));
    EXPECT_EQ(row(1).at(0), "Πρώτη δόση");
    EXPECT_EQ(row(8), (QStringList{"ΣΕΠΠΕ", row(8).at(1), row(8).at(1), "0,00 μονάδες"}));
    EXPECT_FALSE(figures().index(8, 1).data(Qt::FontRole).isValid()) << "equal figures: neither is lower";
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

// Each loan's schedule is that of the yearly rate the bank charges, 9,90 + 0,60 = 10,5 %, over 12 a
// year, under its plan, titled with the rate and the levy apart, its fees a line of its summary and
// its total payable the window's.
TEST_F(LoanCost, OpensTheScheduleOfEachLoanWithItsPlanAndFees)
{
    fill(0, pairA);
    fill(1, {"15.000", "9,90", "0,60", "60", "", "6", "0", "150", "1"});
    QString title;
    QString loan;
    QStringList summary;
    // Read after «Υπολογισμός» in the schedule: the loan is still the offer's, its fees with it.
    const auto read = [&](QDialog& schedule) {
        schedule.findChild<QPushButton*>("Command1")->click();
        summary.clear();
        title = schedule.windowTitle();
        loan = schedule.findChild<QLabel*>("Label1")->text();
        const QAbstractItemModel& lines = *schedule.findChild<runtime::Table*>("Table2")->model();
        for (int line = 0; line < lines.rowCount(); ++line) {
            summary << lines.index(line, 0).data().toString() + ": " + lines.index(line, 1).data().toString();
        }
    };
    dialogs.inWindow(read).inWindow(read);
    press("Command4");
    EXPECT_EQ(title, "Πίνακας εξόφλησης 9,90 % + εισφορά 0,60 %");
    EXPECT_TRUE(loan.contains("10,5 % ετήσιο ονομαστικό")) << loan.toStdString();
    EXPECT_TRUE(loan.contains("322,41")) << loan.toStdString();
    EXPECT_EQ(summary.mid(summary.size() - 2),
              (QStringList{"Έξοδα: 300,00", "Συνολικό ποσό προς πληρωμή: 19.644,44"}));
    press("Command5");
    EXPECT_TRUE(summary.contains("Δόση: μόνο τόκοι έως τη δόση 6, μετά 349,74"))
        << summary.join(" | ").toStdString();
    EXPECT_EQ(summary.last(), "Συνολικό ποσό προς πληρωμή: 19.973,68");
    EXPECT_TRUE(dialogs.messages().empty());
}

// The pages of a PDF file as text.
QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(PDFTOTEXT, {"-layout", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// «Αποθήκευση…» proposes «Κόστος δανείου» and writes both columns' boxes, every figure, the lines and
// the note; the CSV of the Greek locale reads back as numbers, and its figures add up.
TEST_F(LoanCost, SavesAndPrintsTheComparison)
{
    EXPECT_FALSE(window.findChild<QPushButton*>("Command6")->isEnabled()) << "nothing to save yet";
    fill(0, pairA);
    fill(1, pairB);
    press("Command1");
    QTemporaryDir folder;
    const QString csv = folder.filePath("offers.csv");
    const QString pdf = folder.filePath("offers.pdf");
    dialogs.saveAs(csv).saveAs(pdf).printTo(folder.filePath("printed.pdf"));
    // Ctrl+S and Ctrl+P press their buttons, which click a moment later.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(csv); }));
    press("Command6");
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath("printed.pdf")); }));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.proposedNames(), (QStringList{"Κόστος δανείου", "Κόστος δανείου"}));

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The last line of the caption's.
    const auto field = [&lines](const QString& caption) {
        QStringList found;
        for (const QString& line : lines) {
            if (line.startsWith(caption + u';')) {
                found = line.split(u';');
            }
        }
        return found;
    };
    EXPECT_EQ(field("Ποσό δανείου"), (QStringList{"Ποσό δανείου", "15000", "15000"}));
    EXPECT_EQ(field("Μηνιαία έξοδα (€)"), (QStringList{"Μηνιαία έξοδα (€)", "0", "2,50"}));
    EXPECT_EQ(field("Τύπος"), (QStringList{"Τύπος", "Ίσες δόσεις", "Ίσες δόσεις"}));
    EXPECT_EQ(field(""), (QStringList{"", "Α", "Β", "Διαφορά (Β − Α)"}));
    const QStringList interest = field("Σύνολο τόκων");
    const QStringList fees = field("Σύνολο εξόδων");
    const QStringList total = field("Συνολικό ποσό προς πληρωμή");
    ASSERT_EQ(total, (QStringList{"Συνολικό ποσό προς πληρωμή", "19644,44", "21103,40", "+1458,96"}));
    const QLocale greek = rivokal::testing::greek();
    for (int column = 1; column <= 2; ++column) {
        EXPECT_NEAR(greek.toDouble(interest[column]) + greek.toDouble(fees[column]) + 15000,
                    greek.toDouble(total[column]), 0.005);
    }
    EXPECT_TRUE(lines.contains("Το Α κοστίζει συνολικά 1458,96 λιγότερα."))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains("Ενδεικτικός υπολογισμός· το ΣΕΠΠΕ της σύμβασης το δηλώνει ο δανειστής."));

    for (const QString& printed : {pdf, folder.filePath("printed.pdf")}) {
        const QString text = pdfText(printed).simplified();
        for (const char* shown :
             {"Κόστος δανείου", "Εφάπαξ έξοδα (€) 150 300",
              "Συνολικό ποσό προς πληρωμή 19.644,44 21.103,40 +1.458,96",
              "ΣΕΠΠΕ 11,99 % 10,99 % -1,00 μονάδες", "Το Α κοστίζει συνολικά 1.458,96 λιγότερα.",
              "το δηλώνει ο δανειστής.", "Σελίδα 1 από 1"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " in " << text.toStdString();
        }
    }
}

} // namespace
