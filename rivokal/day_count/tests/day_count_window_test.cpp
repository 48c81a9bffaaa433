// «Τόκος μεταξύ ημερομηνιών» through its widgets: the three bases side by side under Greek numbers, each
// box's refusal naming it, and a result that goes once the boxes change.

#include "rivokal/day_count/day_count_window.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/ui/date_box.h"
#include "runtime/ui/table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

using rivokal::testing::refused;

// Drives the window through its widgets, found by their design names, and through the dialogs the
// base fixture records, so the tests hold whatever the window's private members are.
class DayCountWindowTest : public rivokal::testing::ShownWindowTest<rivokal::DayCountWindow> {
protected:
    // The expected texts rest on Greek formats: dots between thousands, a decimal comma, and day
    // before month.
    DayCountWindowTest() : ShownWindowTest(rivokal::testing::greek()) {}

    // Takes the texts in the order capital, rate, from, to, and returns what Label5 then shows. An
    // empty return means that no result came.
    QString calculate(const QStringList& texts)
    {
        return rivokal::testing::calculate(window, texts, QStringLiteral("Label5"));
    }

    // The table's rows as they read: the figure's name, then one cell per basis.
    std::vector<QStringList> figures() const
    {
        // Read from the model behind the table, so a cell counts here even when it is scrolled out
        // of view.
        const QAbstractItemModel& model = *window.findChild<runtime::Table*>("Table1")->model();
        std::vector<QStringList> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column) {
                cells << model.index(row, column).data().toString();
            }
            rows.push_back(cells);
        }
        return rows;
    }
};

// A year's interest is 10.000 × 5 % = 500. The span has 365 actual days, so the bases give 500 ×
// 365/360 = 506,94 and 500 × 365/365 = 500,00. On 30/360 the span is one year of 360 days less
// one, from day 29 to day 28, so 500 × 359/360 = 498,61.
TEST_F(DayCountWindowTest, ShowsTheDaysAndTheInterestOnEachBasisSideBySide)
{
    EXPECT_EQ(
        calculate({"10.000", "5", "29/02/2024", "28/02/2025"}),
        "Κεφάλαιο 10.000,00 με επιτόκιο 5 % από Πέμπτη 29/02/2024 έως Παρασκευή 28/02/2025: 365 ημέρες.");
    const std::vector<QStringList> expected = {
        {"Ημέρες", "365", "365", "359"},
        {"Τόκος", "506,94", "500,00", "498,61"},
        {"Κεφάλαιο + τόκος", "10.506,94", "10.500,00", "10.498,61"},
    };
    EXPECT_EQ(figures(), expected);
    // The result is heard first, every basis with its days and figures, amounts whole.
    const QLabel& result = *window.findChild<QLabel*>("Label5");
    EXPECT_EQ(QApplication::focusWidget(), &result);
    EXPECT_EQ(result.accessibleName(),
              "Κεφάλαιο 10000,00 με επιτόκιο 5 % από Πέμπτη 29/02/2024 έως Παρασκευή 28/02/2025: 365 ημέρες. "
              "Πραγματικές/360: 365 ημέρες, τόκος 506,94, κεφάλαιο και τόκος 10506,94. "
              "Πραγματικές/365: 365 ημέρες, τόκος 500,00, κεφάλαιο και τόκος 10500,00. "
              "30/360 (Ευρωπαϊκή): 359 ημέρες, τόκος 498,61, κεφάλαιο και τόκος 10498,61.");
    // Tab reaches the table at its first figure, which is heard with its row and column.
    runtime::Table& table = *window.findChild<runtime::Table*>("Table1");
    // The focus reason matters: it stands for arriving by Tab, and the expected current cell is in
    // column 1, past the names.
    table.setFocus(Qt::TabFocusReason);
    const QAbstractItemModel& model = *table.model();
    EXPECT_EQ(table.currentIndex(), model.index(0, 1));
    // The spoken text drops the dots between thousands: the cell shows 10.498,61 and is heard as
    // 10498,61.
    EXPECT_EQ(model.index(2, 3).data(Qt::AccessibleTextRole).toString(),
              "Κεφάλαιο + τόκος, 30/360 (Ευρωπαϊκή): 10498,61");
    // The interest's row, copied as a spreadsheet pastes it, under the bases.
    QTest::keyClick(&table, Qt::Key_Down);
    // The Down key has moved from the days to the interest, so this row is the one copied. The
    // copied heading line starts with a tab because the names column has an empty heading.
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "\tΠραγματικές/360\tΠραγματικές/365\t30/360 (Ευρωπαϊκή)\nΤόκος\t506,94\t500,00\t498,61\n");
    ASSERT_EQ(table.actions().size(), 1);
    EXPECT_EQ(table.actions().front()->text(), "Αντιγραφή");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "30/360 (Ευρωπαϊκή)");

    // Dots and dashes are read as well as slashes. The same day twice is a valid span of 0 days,
    // which gives zeros and not a refusal.
    EXPECT_EQ(
        calculate({"10.000", "5", "10.5.2024", "10-05-2024"}),
        "Κεφάλαιο 10.000,00 με επιτόκιο 5 % από Παρασκευή 10/05/2024 έως Παρασκευή 10/05/2024: 0 ημέρες.");
    EXPECT_EQ(figures()[1], (QStringList{"Τόκος", "0,00", "0,00", "0,00"}));
    // Covers both calculations above, since the recorded boxes are not forgotten between them.
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Each box in turn; the one refused takes the focus with its text selected, and nothing is computed.
TEST_F(DayCountWindowTest, ARefusalNamesItsBoxAndWhatItTakes)
{
    struct Case {
        QStringList texts;
        QString why;
        const char* box;
    };
    // The cases follow the order of the checks. Those before the faulty box are valid in each
    // case, because the first refusal ends the click and would hide a later one. The last case has
    // two good dates in the wrong order, and it is the later box, «Έως», that is refused.
    const Case cases[] = {
        {{"10.000 €", "5", "1/1/2024", "1/2/2024"}, "Κεφάλαιο: γράψτε έναν αριθμό, χωρίς € ή %.", "Text1"},
        {{"-1", "5", "1/1/2024", "1/2/2024"},
         "Κεφάλαιο: πρέπει να είναι αριθμός από 0 έως 100.000.000.000.",
         "Text1"},
        {{"10000", "100,5", "1/1/2024", "1/2/2024"},
         "Επιτόκιο (% ετησίως): πρέπει να είναι αριθμός από 0 έως 100.",
         "Text2"},
        {{"10000", "5", "", "1/2/2024"},
         "Γράψτε την ημερομηνία «Από» ως ημέρα/μήνα/έτος, π.χ. 01/03/2025.",
         "Text3"},
        {{"10000", "5", "1/1/24", "1/2/2024"},
         "Η ημερομηνία «Από» γράφεται ημέρα/μήνας/έτος με τετραψήφιο έτος, π.χ. 01/03/2025.",
         "Text3"},
        {{"10000", "5", "1/1/1899", "1/2/2024"},
         "Η ημερομηνία «Από» πρέπει να είναι από 01/01/1900 έως 31/12/2199.",
         "Text3"},
        {{"10000", "5", "1/1/2025", "31/04/2025"}, "Η ημερομηνία «Έως» δεν υπάρχει: 31/04/2025.", "Text4"},
        {{"10000", "5", "31/03/2024", "29/02/2024"},
         "Η ημερομηνία «Έως» δεν μπορεί να είναι πριν από την «Από».",
         "Text4"},
    };
    for (const Case& c : cases) {
        // Drops the boxes of the case before, so that the comparison below also proves that a
        // single one was shown.
        dialogs.forget();
        EXPECT_EQ(calculate(c.texts), "") << c.why.toStdString();
        EXPECT_EQ(dialogs.boxes(), std::vector{refused(c.why)});
        const auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The cast is null when the focus is not in a line edit; stopping here keeps the next
        // lines from dereferencing it.
        ASSERT_TRUE(box);
        EXPECT_EQ(box->objectName(), c.box) << c.why.toStdString();
        // Holds for the empty date too, where both texts are empty.
        EXPECT_EQ(box->selectedText(), box->text());
    }
}

TEST_F(DayCountWindowTest, AnInterestBeyondTheLargestAmountIsTheOverflowBoxAndShowsNothing)
{
    EXPECT_EQ(calculate({"100.000.000.000", "100", "1/1/1900", "31/12/2199"}), "");
    EXPECT_EQ(dialogs.boxes(),
              std::vector{rivokal::testing::failed("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί")});
    // The name in column 0 stays and the figures are blank, which shows that the failure came
    // before the first cell was written.
    EXPECT_EQ(figures()[1], (QStringList{"Τόκος", "", "", ""}));
}

TEST_F(DayCountWindowTest, AChangedBoxClearsTheResultItNoLongerMatches)
{
    calculate({"10000", "5", "1/1/2024", "1/1/2025"});
    // From 1/1/2024 to 1/1/2025 is 366 days, as 2024 is a leap year: 500 × 366/360 = 508,33.
    // Without this check the blank cells below could also mean that nothing was ever computed.
    ASSERT_EQ(figures()[1][1], "508,33");
    window.findChild<runtime::DateBox*>("Text4")->setText("1/7/2024");
    EXPECT_EQ(window.findChild<QLabel*>("Label5")->text(), "");
    EXPECT_EQ(figures()[1], (QStringList{"Τόκος", "", "", ""}));
}

TEST_F(DayCountWindowTest, TabGoesThroughTheBoxesButtonsAndTableButNotTheCalendarButtons)
{
    // The same names in the same order as the design's Tab list; a change there needs one here.
    const QStringList order{"Text1", "Text2", "Text3", "Text4", "Command1", "Table1", "Command2"};
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order.front());
    for (qsizetype at = 1; at < order.size(); ++at) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order.at(at));
    }
    // One letter for each caption marked with &, in the order of the design; a letter used twice
    // would no longer press or reach one control alone.
    EXPECT_EQ(rivokal::testing::expectFitsAndOwnMnemonics(window), "ΚΕΑΩΥΞ");
}

} // namespace
