// The schedule window through its widgets: what it shows for a loan, the prepayments recomputed, the
// keys of its table, Ctrl+C, saving and printing through the scripted dialogs.

#include "rivokal/schedule/schedule_design.h"
#include "rivokal/schedule/schedule_window.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/ui/table.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>

namespace {

using rivokal::testing::refused;

// Types each key where the focus is, as the keyboard does: into a table, the first key opens its cell.
void typeInFocus(const QString& text)
{
    for (const QChar key : text) {
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
}

class ScheduleWindowTest : public rivokal::testing::ShownWindowTest<rivokal::ScheduleWindow> {
protected:
    ScheduleWindowTest() : ShownWindowTest(QLocale::c(), rivokal::ScheduleTerms{0.35, 360, 180000}) {}

    QString label(const char* name) const { return window.findChild<QLabel*>(name)->text(); }
    runtime::Table& table() const { return *window.findChild<runtime::Table*>("Table1"); }
    QString cell(int row, int column) const { return table().model()->index(row, column).data().toString(); }
    int rows() const { return table().model()->rowCount(); }

    // A line of the summary above the table: its caption and its values.
    QStringList summaryLine(int line) const
    {
        const QAbstractItemModel& summary = *window.findChild<runtime::Table*>("Table2")->model();
        QStringList texts;
        for (int column = 0; column < summary.columnCount(); ++column) {
            texts << summary.index(line, column).data().toString();
        }
        return texts;
    }

    // Types the prepayment boxes, sets the one-off's effect and presses "Υπολογισμός".
    void prepay(const QStringList& texts, int effect = 0)
    {
        window.findChild<QRadioButton*>(QString("Option1(%1)").arg(effect))->click();
        rivokal::testing::calculate(window, texts, "Label6");
    }

    void press(const char* button) { window.findChild<QPushButton*>(button)->click(); }

    // Types the boxes named and presses "Υπολογισμός".
    void calculate(std::initializer_list<std::pair<const char*, QString>> boxes)
    {
        for (const auto& [name, text] : boxes) {
            window.findChild<QLineEdit*>(name)->setText(text);
        }
        press("Command1");
    }

    // Ctrl and the key; a button's shortcut clicks it once its press has been shown.
    void pressKeys(Qt::Key key, const std::function<bool()>& done)
    {
        QTest::keyClick(&window, key, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor(done)) << "Ctrl+" << QKeySequence(key).toString().toStdString();
    }

    QTemporaryDir folder;
};

TEST_F(ScheduleWindowTest, ShowsTheLoanItsRowsAndTheTotals)
{
    EXPECT_EQ(label("Label1"),
              "Ποσό δανείου 180000.00, επιτόκιο 0.35 % ανά περίοδο, 360 περίοδοι: δόση 880.23");
    EXPECT_EQ(label("Label6"), "Χωρίς προπληρωμές");
    EXPECT_EQ(summaryLine(3), QStringList({"Σύνολο τόκων", "136883.80"}));
    ASSERT_EQ(rows(), 361);
    EXPECT_EQ(cell(0, 1), "180000.00");
    EXPECT_EQ(cell(360, 0), "Σύνολο");
    EXPECT_EQ(cell(360, 3), "136883.80");
    EXPECT_EQ(table().model()->headerData(6, Qt::Horizontal).toString(), "Υπόλοιπο τέλους");
    EXPECT_EQ(table().accessibleName(), "Πίνακας εξόφλησης");
}

// Money is shown from its cents: the interest of the largest loan at 100 % a year over the longest term,
// 2.7e14, ends in the cents its rows add up to, which the 15 digits of a double would round away.
TEST_F(ScheduleWindowTest, TheLargestTotalsShowTheirCents)
{
    const rivokal::ScheduleWindow largest{
        {.percent = 100, .periods = 32767, .amount = 1e11, .rateUnit = rivokal::RateUnit::YearlyNominal},
        policy};
    const auto* summary = largest.findChild<runtime::Table*>("Table2")->model();
    EXPECT_EQ(summary->index(3, 1).data().toString(), "273058333333224.11");
    const auto* rows = largest.findChild<runtime::Table*>("Table1")->model();
    EXPECT_EQ(rows->index(32767, 3).data().toString(), "273058333333224.11");
}

// The chart says what it shows with its amounts as a listener's voice reads them, whole.
TEST_F(ScheduleWindowTest, TheChartIsDescribedWithItsAmountsWhole)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    const rivokal::ScheduleWindow shown{{0.35, 360, 180000}, policy};
    EXPECT_TRUE(shown.findChild<QWidget*>("Picture1")
                    ->accessibleDescription()
                    .startsWith("Το υπόλοιπο πέφτει από 180000,00 σε 0 σε 360 περιόδους."));
}

// The columns of both tables hold their widest figures whole, grouped as Greek shows them, at the
// window's least size: the amount, 100.000.000.000,00, on the first line and the totals on the last.
TEST_F(ScheduleWindowTest, ItsTablesHoldTheLargestFiguresWhole)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    rivokal::ScheduleWindow largest{
        {.percent = 100, .periods = 32767, .amount = 1e11, .rateUnit = rivokal::RateUnit::YearlyNominal},
        policy};
    largest.show();
    largest.resize(largest.minimumSize());
    for (const char* name : {"Table1", "Table2"}) {
        const auto& shown = *largest.findChild<runtime::Table*>(name);
        const QAbstractItemModel& model = *shown.model();
        for (const int line : {0, model.rowCount() - 1}) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex cell = model.index(line, column);
                const QVariant font = cell.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : shown.font());
                EXPECT_LT(metrics.horizontalAdvance(cell.data().toString()), shown.columnWidth(column))
                    << name << " " << cell.data().toString().toStdString();
            }
        }
    }
    EXPECT_EQ(largest.findChild<runtime::Table*>("Table1")->model()->index(0, 1).data().toString(),
              "100.000.000.000,00");
}

TEST_F(ScheduleWindowTest, PrepaymentsRecomputeTheTableAndSayWhatTheyChange)
{
    const struct {
        const char* name;
        QStringList boxes;
        int effect;
        int rows;
        QString lastInstalment;
        QString interest;
        QString change;
    } cases[] = {
        {"extra every period",
         {"200", "1", "0", "1"},
         0,
         251,
         "525.49",
         "90582.99",
         "Εξοικονόμηση τόκων 46300.81 · 109 δόσεις λιγότερες"},
        {"one-off shortening",
         {"0", "1", "20000", "60"},
         0,
         302,
         "429.24",
         "105378.47",
         "Εξοικονόμηση τόκων 31505.33 · 58 δόσεις λιγότερες"},
        {"one-off lowering",
         {"0", "1", "20000", "60"},
         1,
         360,
         "773.95",
         "124547.31",
         "Εξοικονόμηση τόκων 12336.49 · νέα δόση 772.44 από την περίοδο 61"},
    };
    for (const auto& c : cases) {
        prepay(c.boxes, c.effect);
        ASSERT_EQ(rows(), c.rows + 1) << c.name;
        EXPECT_EQ(cell(c.rows - 1, 2), c.lastInstalment) << c.name;
        EXPECT_EQ(cell(c.rows, 3), c.interest) << c.name;
        EXPECT_EQ(label("Label6"), c.change) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), window.findChild<QLabel*>("Label6")) << c.name;
    }
    EXPECT_EQ(cell(60, 2), "772.44") << "the instalment lowered from period 61";
    EXPECT_EQ(summaryLine(1), QStringList({"Δόση", "880.23", "880.23 · 772.44 από την περίοδο 61"}));
    // The result is heard with the whole summary: each column's lines, then what the prepayments save.
    const QLabel& result = *window.findChild<QLabel*>("Label6");
    EXPECT_TRUE(result.accessibleName().startsWith("Χωρίς προπληρωμές: Δόσεις 360, Δόση 880.23, "))
        << result.accessibleName().toStdString();
    EXPECT_TRUE(result.accessibleName().contains(". Με προπληρωμές: Δόσεις 360, Δόση 880.23 · 772.44 από την "
                                                 "περίοδο 61, "));
    EXPECT_TRUE(result.accessibleName().endsWith(
        ". Εξοικονόμηση τόκων 12336.49 · νέα δόση 772.44 από την περίοδο 61."));
    EXPECT_TRUE(dialogs.boxes().empty());
}

// A refused box says why, naming itself, and takes the focus with its text selected; the results stay
// as they were, marked as not matching the boxes from the first change of a box or the choice on, until
// a calculation that is accepted.
TEST_F(ScheduleWindowTest, ARefusedBoxTakesTheFocusAndTheResultsAreMarkedOnceTheBoxesChange)
{
    prepay({"200", "1", "0", "1"});
    const QString saved = "Εξοικονόμηση τόκων 46300.81 · 109 δόσεις λιγότερες";
    const QString changed = "Τα στοιχεία άλλαξαν: πατήστε Υπολογισμός";
    ASSERT_EQ(label("Label6"), saved);
    window.findChild<QRadioButton*>("Option1(1)")->click();
    EXPECT_EQ(label("Label6"), changed) << "after the other choice";
    prepay({"200", "1", "0", "1"});
    ASSERT_EQ(label("Label6"), saved);
    QTest::keyClicks(window.findChild<QLineEdit*>("Text3"), "5");
    EXPECT_EQ(label("Label6"), changed) << "after a key in a box";
    EXPECT_TRUE(window.findChild<QLabel*>("Label6")->accessibleName().isEmpty()) << "heard as it shows";

    dialogs.forget();
    prepay({"200", "1", "10000", "300"});
    EXPECT_EQ(dialogs.boxes(),
              std::vector{refused("Στην περίοδο (εφάπαξ προπληρωμή): πρέπει να είναι ακέραιος "
                                  "αριθμός από 1 έως 250, πριν από την τελευταία δόση.")});
    auto& box = *window.findChild<QLineEdit*>("Text4");
    EXPECT_EQ(QApplication::focusWidget(), &box);
    EXPECT_EQ(box.selectedText(), "300");
    EXPECT_EQ(rows(), 252);
    EXPECT_EQ(label("Label6"), changed);
}

// Every box is refused in the one wording of the windows we add, naming the box to change, also where
// another box sets what it takes; the Greek desktop reads and shows numbers its own way.
TEST_F(ScheduleWindowTest, EachRefusalNamesTheBoxToChange)
{
    const struct {
        std::vector<std::pair<const char*, QString>> boxes;
        const char* refusedBox;
        QString why;
    } cases[] = {
        {{{"Text1", "abc"}}, "Text1", "Έκτακτο ποσό κάθε περίοδο: γράψτε έναν αριθμό, χωρίς € ή %."},
        {{{"Text1", "-5"}}, "Text1", "Έκτακτο ποσό κάθε περίοδο: πρέπει να είναι αριθμός από 0 έως 180.000."},
        {{{"Text2", "1,5"}},
         "Text2",
         "Από την περίοδο (έκτακτο ποσό): πρέπει να είναι ακέραιος αριθμός από 1 έως 360."},
        {{{"Text3", "180.000,01"}}, "Text3", "Εφάπαξ προπληρωμή: πρέπει να είναι αριθμός από 0 έως 180.000."},
        {{{"Text3", "10.000"}, {"Text4", "400"}},
         "Text4",
         "Στην περίοδο (εφάπαξ προπληρωμή): πρέπει να είναι ακέραιος αριθμός από 1 έως 360."},
        {{{"Text3", "10.000"}, {"Text4", "360"}},
         "Text4",
         "Στην περίοδο (εφάπαξ προπληρωμή): πρέπει να είναι ακέραιος αριθμός από 1 έως 359, πριν από την "
         "τελευταία δόση."},
        {{{"Text8", "1"}, {"Text3", "100"}},
         "Text3",
         "Εφάπαξ προπληρωμή: πρέπει να είναι 0, αφού η πρώτη δόση εξοφλεί το δάνειο."},
        {{{"Text9", "360"}},
         "Text9",
         "Περίοδος χάριτος (δόσεις): πρέπει να είναι ακέραιος αριθμός από 0 έως 359."},
        {{{"Text10", "1"}, {"Option3(1)", ""}},
         "Text10",
         "Υπόλοιπο στη λήξη (€): πρέπει να είναι 0 με σταθερό χρεολύσιο."},
        // A dated loan ends by the last day of the calendar's span: the count of instalments names how
        // many fit, or the date, when not even one does.
        {{{"Text11", "01/01/2190"}},
         "Text8",
         "Αριθμός δόσεων: πρέπει να είναι ακέραιος αριθμός από 1 έως 119, ώστε η τελευταία δόση να πέφτει "
         "έως "
         "31/12/2199."},
        {{{"Text11", "15/12/2199"}},
         "Text11",
         "Ημερομηνία εκταμίευσης: πρέπει να είναι νωρίτερα, ώστε η τελευταία δόση να πέφτει έως 31/12/2199."},
    };
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    for (const auto& c : cases) {
        rivokal::ScheduleWindow fresh({0.35, 360, 180000}, policy);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        for (const auto& [name, text] : c.boxes) {
            if (auto* option = fresh.findChild<QRadioButton*>(name)) {
                option->click();
            } else {
                fresh.findChild<QLineEdit*>(name)->setText(text);
            }
        }
        dialogs.forget();
        fresh.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(dialogs.boxes(), std::vector{refused(c.why)}) << c.refusedBox;
        auto* box = fresh.findChild<QLineEdit*>(c.refusedBox);
        EXPECT_EQ(QApplication::focusWidget(), box) << c.why.toStdString();
        EXPECT_EQ(box->selectedText(), box->text()) << c.why.toStdString();
        EXPECT_EQ(fresh.findChild<runtime::Table*>("Table1")->model()->index(0, 1).data().toString(),
                  "180.000,00")
            << "the results stay as they were: " << c.why.toStdString();
    }
}

// A contract's loan typed into the boxes: a yearly rate over 12 a year and, with a disbursement date,
// the due date of each row and a line per calendar year in the yearly view; a date that does not exist
// is refused naming its box.
TEST_F(ScheduleWindowTest, AContractsLoanTakesItsYearlyRateAndItsDueDates)
{
    window.findChild<QRadioButton*>("Option2(0)")->click();
    calculate({{"Text6", "4.25"}, {"Text11", "15/03/2025"}});
    EXPECT_EQ(label("Label1"),
              "Ποσό δανείου 180000.00, επιτόκιο 4.25 % ετήσιο ονομαστικό, 360 περίοδοι: δόση 885.49");
    ASSERT_EQ(rows(), 361);
    EXPECT_EQ(table().model()->headerData(1, Qt::Horizontal).toString(), "Ημερομηνία");
    EXPECT_EQ(cell(0, 1), "15/04/2025");
    EXPECT_EQ(cell(359, 1), "15/03/2055");
    EXPECT_EQ(cell(359, 3), "886.85") << "the last instalment";
    EXPECT_EQ(cell(360, 1), "");

    // «Ανά έτος»: a line per calendar year in the table, the chart and the CSV file.
    window.findChild<QRadioButton*>("Option4(1)")->click();
    ASSERT_EQ(rows(), 32);
    EXPECT_EQ(table().model()->headerData(0, Qt::Horizontal).toString(), "Έτος");
    EXPECT_EQ(QStringList({cell(0, 0), cell(0, 1), cell(0, 3), cell(0, 4)}),
              QStringList({"2025", "9", "5705.63", "2263.78"}));
    EXPECT_EQ(QStringList({cell(31, 0), cell(31, 1), cell(31, 4)}),
              QStringList({"Σύνολο", "360", "180000.00"}));
    EXPECT_TRUE(
        window.findChild<QWidget*>("Picture1")
            ->accessibleDescription()
            .startsWith("Το υπόλοιπο πέφτει από 180000.00 σε 0 σε 31 έτη. Υπόλοιπο στο τέλος κάθε έτους"));
    dialogs.saveAs(folder.filePath("years.csv"));
    press("Command3");
    QFile csv(folder.filePath("years.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(
        saved.contains("\nΈτος,Αριθμός δόσεων,Δόσεις,Τόκος,Χρεολύσιο,Προπληρωμή,Υπόλοιπο τέλους\n2025,9,"))
        << saved.toStdString();
    window.findChild<QRadioButton*>("Option4(0)")->click();
    EXPECT_EQ(rows(), 361) << "back to a line per instalment";

    calculate({{"Text11", "31/02/2025"}});
    EXPECT_EQ(dialogs.boxes(),
              std::vector{refused("Η ημερομηνία «Ημερομηνία εκταμίευσης» δεν υπάρχει: 31/02/2025.")});
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QLineEdit*>("Text11"));
    calculate({{"Text11", ""}});
    EXPECT_EQ(table().model()->headerData(1, Qt::Horizontal).toString(), "Υπόλοιπο αρχής") << "no dates";
}

// The loan's line gives its counts with words that agree with them: one instalment a year, one period.
TEST_F(ScheduleWindowTest, TheLoansLineSaysOneInstalmentAYearAndOnePeriod)
{
    struct Case {
        int instalmentsAYear; // the row of the list: 12, 4, 2 or 1 a year
        const char* periods;
        const char* said;
    };
    const std::vector<Case> cases = {
        {3, "1", ", 1 δόση ανά έτος, 1 περίοδος: δόση "},
        {1, "2", ", 4 δόσεις ανά έτος, 2 περίοδοι: δόση "},
    };
    for (const auto& [instalmentsAYear, periods, said] : cases) {
        window.findChild<QComboBox*>("Text7")->setCurrentIndex(instalmentsAYear);
        calculate({{"Text8", periods}});
        EXPECT_THAT(label("Label1").toStdString(), ::testing::HasSubstr(said));
    }
}

// The rate changes in the unit of the loan's rate, as many as typed into their table, which grows by a
// row as its last is typed into: 20000 at 8 % a year over 60, 10 % from instalment 13 and 7 % from 37,
// typed in either order; a row emptied by Delete is none; a change outside the term, two at one
// instalment or a row half filled are refused naming the cell, which opens with its text selected.
TEST_F(ScheduleWindowTest, RateChangesAreTypedIntoATableThatGrowsAndNameTheirCellWhenRefused)
{
    auto& changes = *window.findChild<runtime::Table*>("Table3");
    QAbstractItemModel& entries = *changes.model();
    ASSERT_EQ(entries.rowCount(), 1);
    changes.setFocus();
    EXPECT_EQ(changes.currentIndex(), entries.index(0, 0)) << "entering it stands where a row starts";
    // Types a row's two cells from the keyboard: typing opens a cell, Enter keeps it.
    const auto typeRow = [&](int row, const QString& period, const QString& percent) {
        changes.setFocus();
        changes.setCurrentIndex(entries.index(row, 0));
        typeInFocus(period);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(&changes, Qt::Key_Right);
        typeInFocus(percent);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    window.findChild<QRadioButton*>("Option2(0)")->click();
    typeRow(0, "37", "7");
    typeRow(1, "25", "9");
    typeRow(2, "13", "10");
    ASSERT_EQ(entries.rowCount(), 4) << "an empty row stands last";
    changes.setCurrentIndex(entries.index(1, 0));
    QTest::keyClick(&changes, Qt::Key_Delete);
    changes.setCurrentIndex(entries.index(1, 1));
    QTest::keyClick(&changes, Qt::Key_Delete);
    calculate({{"Text5", "20000"}, {"Text6", "8"}, {"Text8", "60"}});
    ASSERT_EQ(this->rows(), 61);
    EXPECT_EQ(QStringList({cell(0, 2), cell(12, 2), cell(36, 2), cell(59, 2), cell(60, 3)}),
              QStringList({"405.53", "421.30", "408.78", "408.66", "4788.16"}));
    EXPECT_EQ(summaryLine(1),
              QStringList({"Δόση", "405.53 · 421.30 από την περίοδο 13 · 408.78 από την περίοδο 37"}))
        << "in the order of the periods";
    const struct {
        int row;
        const char* period;
        const char* percent;
        int column; // of the cell refused
        QString why;
    } cases[] = {
        {3, "1", "5", 0, "Από τη δόση (γραμμή 4): πρέπει να είναι ακέραιος αριθμός από 2 έως 60."},
        {3, "37", "5", 0, "Από τη δόση (γραμμή 4): πρέπει να είναι άλλη από τη δόση της γραμμής 1."},
        {3, "40", "", 1, "Νέο επιτόκιο (γραμμή 4): γράψτε έναν αριθμό, χωρίς € ή %."},
    };
    for (const auto& c : cases) {
        dialogs.forget();
        entries.setData(entries.index(c.row, 0), c.period);
        entries.setData(entries.index(c.row, 1), c.percent);
        press("Command1");
        EXPECT_EQ(dialogs.boxes(), std::vector{refused(c.why)}) << c.period;
        EXPECT_EQ(changes.currentIndex(), entries.index(c.row, c.column)) << c.period;
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(open, nullptr) << c.period;
        EXPECT_EQ(open->selectedText(), entries.index(c.row, c.column).data().toString()) << c.period;
        QTest::keyClick(open, Qt::Key_Escape);
    }
}

// From the menu the window opens empty, for a yearly rate over 12 a year, with nothing to save or print;
// «Υπολογισμός» refuses the empty amount, naming its box.
TEST_F(ScheduleWindowTest, FromTheMenuItOpensEmptyAndRefusesTheEmptyAmount)
{
    rivokal::ScheduleWindow empty(policy);
    EXPECT_TRUE(empty.findChild<QRadioButton*>("Option2(0)")->isChecked());
    auto& instalments = *empty.findChild<QComboBox*>("Text7");
    EXPECT_EQ(instalments.currentText(), "12");
    // The list's selected item, which a screen reader says, follows the arrows with the list closed.
    EXPECT_EQ(instalments.view()->currentIndex().row(), 0);
    QTest::keyClick(&instalments, Qt::Key_Down);
    EXPECT_EQ(instalments.currentText(), "4");
    EXPECT_EQ(instalments.view()->currentIndex().row(), 1);
    EXPECT_FALSE(empty.findChild<QPushButton*>("Command3")->isEnabled());
    EXPECT_FALSE(empty.findChild<QPushButton*>("Command4")->isEnabled());
    EXPECT_EQ(empty.findChild<runtime::Table*>("Table1")->model()->rowCount(), 0);
    empty.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(dialogs.boxes(), std::vector{refused("Ποσό δανείου: γράψτε έναν αριθμό, χωρίς € ή %.")});
}

TEST_F(ScheduleWindowTest, KeysMoveThroughTheRowsAndCtrlCOrTheMenuCopiesTheSelectedOnes)
{
    runtime::Table& rowsView = table();
    rowsView.setFocus();
    QTest::keyClick(&rowsView, Qt::Key_End);
    EXPECT_EQ(rowsView.currentIndex().row(), 360);
    QTest::keyClick(&rowsView, Qt::Key_Home);
    EXPECT_EQ(rowsView.currentIndex().row(), 0);
    QTest::keyClick(&rowsView, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&rowsView, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Α/Α\tΥπόλοιπο αρχής\tΔόση\tΤόκος\tΧρεολύσιο\tΠροπληρωμή\tΥπόλοιπο τέλους\n"
              "1\t180000.00\t880.23\t630.00\t250.23\t0.00\t179749.77\n"
              "2\t179749.77\t880.23\t629.12\t251.11\t0.00\t179498.66\n");
    QTest::keyClick(&rowsView, Qt::Key_PageDown);
    EXPECT_GT(rowsView.currentIndex().row(), 2);

    QTest::keyClick(&rowsView, Qt::Key_End);
    ASSERT_EQ(rowsView.actions().size(), 1);
    EXPECT_EQ(rowsView.actions().front()->text(), "Αντιγραφή");
    rowsView.actions().front()->trigger();
    EXPECT_TRUE(
        QApplication::clipboard()->text().endsWith("\nΣύνολο\t\t316883.80\t136883.80\t180000.00\t0.00\t\n"))
        << "the context menu's copy of the totals";
}

// The focus starts in the first box; Tab goes through the boxes, the set option of each group, the
// summary, the table and the buttons in reading order, out of the table too, and Shift+Tab comes back the
// same way.
TEST_F(ScheduleWindowTest, TabFollowsTheReadingOrderThroughTheTable)
{
    const QStringList order{"Text5",      "Text6",      "Option2(1)", "Text7",   "Text8",  "Text11",
                            "Option3(0)", "Text9",      "Text10",     "Text1",   "Text2",  "Text3",
                            "Text4",      "Option1(0)", "Table3",     "Table2",  "Table1", "Command1",
                            "Command3",   "Command4",   "Option4(0)", "Command2"};
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    EXPECT_EQ(focused(), order.front());
    for (qsizetype at = 1; at < order.size(); ++at) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), order.at(at)) << "Tab from " << order.at(at - 1).toStdString();
    }
    for (qsizetype at = order.size() - 2; at >= 0; --at) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), order.at(at)) << "Shift+Tab from " << order.at(at + 1).toStdString();
    }
    // From a cell of the rate changes being typed into, Tab keeps its text and goes on, Shift+Tab back.
    auto& changes = *window.findChild<runtime::Table*>("Table3");
    for (const auto& [key, modifiers, next] :
         {std::tuple{Qt::Key_Tab, Qt::NoModifier, "Table2"},
          std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, "Option1(0)"}}) {
        changes.setFocus();
        changes.setCurrentIndex(changes.model()->index(0, 0));
        typeInFocus("61");
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        EXPECT_EQ(focused(), next);
        EXPECT_EQ(changes.model()->index(0, 0).data().toString(), "61");
        changes.model()->setData(changes.model()->index(0, 0), QString());
    }
}

// Every box, button, group of options and the frame of the rate changes has its own Greek letter, shown
// underlined, and Alt with it acts: a box takes the focus, an option is set, a button is pressed. An option
// whose words have no letter left is reached by Tab and the arrows of its group.
TEST_F(ScheduleWindowTest, AltWithEachGreekMnemonicActs)
{
    const QString letters = rivokal::testing::expectFitsAndOwnMnemonics(window);
    EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](QChar letter) {
        return letter >= u'Α' && letter <= u'Ω';
    })) << letters.toStdString();
    EXPECT_EQ(letters.size(), 20);

    dialogs.saveAs(folder.filePath("saved.csv")).printTo(folder.filePath("printed.pdf"));
    const auto focusOn = [](const char* name) {
        return [name] { return QApplication::focusWidget()->objectName() == name; };
    };
    const auto option = [&](const char* name) {
        return [this, name] { return window.findChild<QRadioButton*>(name)->isChecked(); };
    };
    const struct {
        char16_t letter;
        std::function<bool()> acted;
    } cases[] = {
        {u'Ν', focusOn("Text5")},
        {u'Τ', focusOn("Text6")},
        {u'Ι', focusOn("Text7")},
        {u'Θ', focusOn("Text8")},
        {u'Η', focusOn("Text11")},
        {u'Χ', option("Option3(1)")},
        {u'Ρ', focusOn("Text9")},
        {u'Λ', focusOn("Text10")},
        {u'Γ', focusOn("Table3")},
        {u'Ο', option("Option2(0)")},
        {u'Κ', focusOn("Text1")},
        {u'Π', focusOn("Text2")},
        {u'Φ', focusOn("Text3")},
        {u'Σ', focusOn("Text4")},
        {u'Μ', option("Option1(1)")},
        {u'Δ', option("Option1(0)")},
        {u'Υ', focusOn("Label6")},
        {u'Α', [&] { return QFile::exists(folder.filePath("saved.csv")); }},
        {u'Ε', [&] { return QFile::exists(folder.filePath("printed.pdf")); }},
        {u'Ξ', [&] { return !window.isVisible(); }},
    };
    for (const auto& c : cases) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(c.letter),
                            QString(QChar(c.letter)), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(c.acted)) << "Alt+" << QString(QChar(c.letter)).toStdString();
    }
}

// From its least size, which fits a 1366×768 screen at 125 %, to a large screen, every control lies
// in sight inside the window, every control of the area above the table lies in its scrolled content,
// the table shows at least 8 rows and the chart is at least 160 pixels high; the two share what the window
// grows by.
TEST_F(ScheduleWindowTest, EveryControlStaysInSightFromTheLeastSizeToALargeScreen)
{
    EXPECT_LE(window.minimumWidth(), 1000);
    EXPECT_LE(window.minimumHeight(), 540);
    const auto& area = *window.findChild<QScrollArea*>("Area1");
    const auto& chart = *window.findChild<QWidget*>("Picture1");
    std::vector<QRect> tableAndChart;
    for (const QSize size : {window.minimumSize(), QSize(1920, 1080)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window.size(), size);
        for (const runtime::ControlDesign& row : rivokal::scheduleDesign().controls) {
            const QWidget& control = *window.findChild<QWidget*>(row.name);
            const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
            EXPECT_TRUE(window.rect().contains(place)) << row.name.toStdString() << " at " << size.width();
            if (area.widget()->isAncestorOf(&control)) {
                const QRect inArea(control.mapTo(area.widget(), QPoint(0, 0)), control.size());
                EXPECT_TRUE(area.widget()->rect().contains(inArea)) << row.name.toStdString();
            }
        }
        EXPECT_GE(table().viewport()->height() / table().rowHeight(0), 8) << size.width();
        EXPECT_GE(chart.height(), 160) << size.width();
        tableAndChart.push_back(table().geometry());
        tableAndChart.push_back(chart.geometry());
    }
    EXPECT_GT(tableAndChart[2].width(), tableAndChart[0].width() + 500);
    EXPECT_GT(tableAndChart[3].width(), tableAndChart[1].width() + 250);
    EXPECT_EQ(tableAndChart[3].left() - tableAndChart[2].right(),
              tableAndChart[1].left() - tableAndChart[0].right())
        << "the gap between the table and the chart";
}

TEST_F(ScheduleWindowTest, SavesWhatItShowsOrSaysWhyItCannot)
{
    prepay({"200", "1", "0", "1"});
    dialogs.saveAs(folder.filePath("loan.csv")).cancelSave().saveAs(folder.filePath("none/loan.csv"));
    press("Command3");
    QFile csv(folder.filePath("loan.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().contains("Σύνολο τόκων,136883.80,90582.99\n"));
    press("Command3");
    pressKeys(Qt::Key_S, [&] { return !dialogs.boxes().empty(); });
    EXPECT_EQ(dialogs.boxes(), std::vector{runtime::testing::message(
                                   "Δεν είναι δυνατή η αποθήκευση στο αρχείο " +
                                       folder.filePath("none/loan.csv") + "\nΟ φάκελος δεν υπάρχει.",
                                   runtime::MessageStyle::Critical, "Αποθήκευση")});
    EXPECT_EQ(dialogs.proposedNames(), QStringList(3, "Πίνακας εξόφλησης"));
}

TEST_F(ScheduleWindowTest, PrintsThePagesOfThePdf)
{
    dialogs.printTo(folder.filePath("printed.pdf")).cancelPrint();
    pressKeys(Qt::Key_P, [&] { return QFile::exists(folder.filePath("printed.pdf")); });
    press("Command4");
    QProcess pdftotext;
    pdftotext.start(PDFTOTEXT, {"-layout", folder.filePath("printed.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Σύνολο τόκων")) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Σύνολο +316883.80 +136883.80 +180000.00 +0.00")));
    EXPECT_TRUE(dialogs.boxes().empty());
}

} // namespace
