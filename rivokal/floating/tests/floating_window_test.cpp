// The floating-rate window as the user meets it: a housing loan whose base rises, typed as a Greek user
// types it, the path in its table, the refusals that name their box or cell, the schedule it opens and
// what it saves.

#include "rivokal/floating/floating_window.h"
#include "rivokal/testing/calculator_test.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using rivokal::testing::refused;

// The helpers reach the window's widgets only by object name, as its members are private. Text1
// onwards are the boxes, Table2 is the path being typed and Table1 holds the resets, so a renamed
// widget breaks these lookups rather than the build.
class Floating : public rivokal::testing::ShownWindowTest<rivokal::FloatingWindow> {
protected:
    Floating() : ShownWindowTest(rivokal::testing::greek()) {}

    // The number must be that of a box that takes typed text, since what is found is dereferenced
    // unchecked.
    QLineEdit& box(int number)
    {
        const QString name = QString("Text%1").arg(number);
        // The levy box is an editable list: the object name belongs to the list and the text to
        // the line edit inside it, so a plain search for a QLineEdit would miss it.
        if (auto* levy = window.findChild<QComboBox*>(name); levy && levy->isEditable()) {
            return *levy->lineEdit();
        }
        return *window.findChild<QLineEdit*>(name);
    }
    QAbstractItemModel& path() { return *window.findChild<QTableView*>("Table2")->model(); }
    // Types the boxes Text1..Text4, then the path's rows.
    void type(const QStringList& boxes, const std::vector<QStringList>& rows = {})
    {
        for (int at = 0; at < boxes.size(); ++at) {
            box(at + 1).setText(boxes[at]);
        }
        for (const QStringList& row : rows) {
            // The row is fixed before the first cell is set, because filling the last row adds an
            // empty one below it; asking for rowCount() - 1 again for the second cell would put
            // the base a row too low.
            const int last = path().rowCount() - 1;
            path().setData(path().index(last, 0), row[0]);
            path().setData(path().index(last, 1), row[1]);
        }
    }
    void press(const char* button) { window.findChild<QPushButton*>(button)->click(); }
    QString cell(int row, int column)
    {
        const QAbstractItemModel& model = *window.findChild<QTableView*>("Table1")->model();
        return model.index(row, column).data().toString();
    }
    QString lines() { return window.findChild<QLabel*>("Label10")->text(); }
};

// Amount, months, today's base and margin, both rates in percent. The levy is left at the 0,12 the
// window opens with, so the loan starts at 2,10 + 2,00 + 0,12 = 4,22 %.
const QStringList housing = {"150.000", "300", "2,10", "2,00"};

TEST_F(Floating, ShowsTheResetsThatChangeTheInstalmentAsTheBaseRises)
{
    rivokal::testing::expectFitsAndOwnMnemonics(window);
    EXPECT_EQ(box(5).text(), "0,12") << "the housing levy";
    EXPECT_EQ(window.findChild<QComboBox*>("Text6")->currentText(), "3 μήνες");
    // With a reset every 3 months the reset instalments are 1, 4, 7, 10, 13 and so on, so 13 and
    // 25 are resets themselves and each new base counts at once: from 13 the rate is 2,60 + 2,00 +
    // 0,12 = 4,72 %.
    type(housing, {{"13", "2,60"}, {"25", "3,10"}});
    EXPECT_EQ(path().rowCount(), 3) << "an empty row stands last";
    press("Command1");
    EXPECT_TRUE(dialogs.messages().empty());
    // Column 0 names the reset and column 4 gives the new instalment.
    EXPECT_EQ(QStringList({cell(0, 0), cell(0, 4), cell(1, 0), cell(1, 4)}),
              QStringList({"Δόση 13", "851,21", "Δόση 25", "892,01"}));
    EXPECT_TRUE(
        lines().contains("Δόση: 810,09 · 851,21 από τη δόση 13 · 892,01 από τη δόση 25 · τελευταία 890,30"))
        << lines().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QLabel*>("Label10"))
        << "the result is heard first";

    // Every six months the path waits for the resets at 19 and 31.
    window.findChild<QComboBox*>("Text6")->setCurrentIndex(2);
    // Changing the choice alone clears the lines, before any cell is edited or the button pressed
    // again.
    EXPECT_TRUE(lines().isEmpty()) << "the result no longer matches the boxes";
    // Resets now fall at 1, 7, 13, 19, 25 and 31, so a base given from 14 is first used at 19 and
    // one from 26 at 31. The earlier 13 and 25 are resets in this rhythm too and would show no
    // wait.
    path().setData(path().index(0, 0), "14");
    path().setData(path().index(1, 0), "26");
    press("Command1");
    EXPECT_EQ(QStringList({cell(0, 0), cell(0, 4), cell(1, 0), cell(1, 4)}),
              QStringList({"Δόση 19", "850,51", "Δόση 31", "890,57"}));
    EXPECT_TRUE(lines().contains("Πραγματικό ετήσιο επιτόκιο (χωρίς έξοδα): 4,30 %"))
        << lines().toStdString();
}

// A refusal names the box or the cell, which takes the focus with its text selected; nothing is shown.
TEST_F(Floating, RefusesABoxOrACellByName)
{
    // One filling of the window and what it must answer. The boxes go into Text1 onwards in order,
    // and those not listed keep what a new window holds; a null `focused` marks a loan that must
    // be accepted, whose `said` is then not looked at.
    struct Case {
        QStringList boxes;
        std::vector<QStringList> rows;
        bool floor;
        QString said;
        const char* focused; // a box's name, or the path's table
    };
    // The common end of the refusal for a base that is within its own limits but makes the charged
    // rate negative from instalment 13.
    const QString negative = ": πρέπει να είναι τέτοιο ώστε το επιτόκιο να μη γίνεται αρνητικό στη δόση 13· "
                             "ενεργοποιήστε το κατώτατο όριο ή διορθώστε την πορεία.";
    // The limits are tried just outside: 601 months against 600, a base of -6 against -5 and 31
    // against 30, and 300 fixed months in a loan of 300, where 299 is the most. For the sign of
    // the rate, -5 + 2 + 0,12 = -2,88 % is refused, while the same bases with the floor count as 0
    // and charge 2,12 %. In the last case -4 + 3,5 + 0,12 = -0,38 % is already negative at
    // instalment 1, so today's base is blamed and not the path.
    const std::vector<Case> cases = {
        {{"150.000", "601"},
         {},
         false,
         "Διάρκεια (μήνες): πρέπει να είναι ακέραιος αριθμός από 1 έως 600.",
         "Text2"},
        {{"150.000", "300", "-6"},
         {},
         false,
         "Επιτόκιο βάσης σήμερα (%): πρέπει να είναι αριθμός από -5 έως 30.",
         "Text3"},
        {{"150.000", "300", "2,10", "2", "0,12", "x", "300"},
         {},
         false,
         "Σταθερό επιτόκιο στην αρχή: μήνες: πρέπει να είναι ακέραιος αριθμός από 0 έως 299, μικρότερος από "
         "τη "
         "διάρκεια.",
         "Text7"},
        {housing,
         {{"1", "2,60"}},
         false,
         "Από δόση (γραμμή 1): πρέπει να είναι ακέραιος αριθμός από 2 έως 300.",
         "Table2"},
        {housing,
         {{"13", "2,60"}, {"13", "3"}},
         false,
         "Από δόση (γραμμή 2): πρέπει να είναι άλλη από τη δόση της γραμμής 1.",
         "Table2"},
        {housing,
         {{"13", "31"}},
         false,
         "Επιτόκιο βάσης (%) (γραμμή 1): πρέπει να είναι αριθμός από -5 έως 30.",
         "Table2"},
        {housing, {{"13", "-5"}}, false, "Επιτόκιο βάσης (%) (γραμμή 1)" + negative, "Table2"},
        {{"150.000", "300", "-5", "2"}, {{"13", "-5"}}, true, {}, nullptr},
        {{"30.000", "84", "-4", "3,5"},
         {},
         false,
         "Επιτόκιο βάσης σήμερα (%): πρέπει να είναι τέτοιο ώστε το επιτόκιο να μη γίνεται αρνητικό στη δόση "
         "1· "
         "ενεργοποιήστε το κατώτατο όριο ή διορθώστε την πορεία.",
         "Text3"},
    };
    for (const Case& c : cases) {
        // Each case gets its own window, so no box, path row or floor is left over from the case
        // before. The dialogs are shared through the policy, which is why each round ends by
        // forgetting them.
        rivokal::FloatingWindow fresh(policy);
        fresh.show();
        // The focus checks below need an active window: QApplication::focusWidget() tells nothing
        // of a window that has not been activated.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        QAbstractItemModel& rows = *fresh.findChild<QTableView*>("Table2")->model();
        for (int at = 0; at < c.boxes.size(); ++at) {
            const QString name = QString("Text%1").arg(at + 1);
            if (auto* list = fresh.findChild<QComboBox*>(name); list && list->isEditable()) {
                // A name that is neither an editable list nor a line edit is passed over. The "x"
                // in sixth place thus only keeps the 300 after it lined up with Text7.
                list->lineEdit()->setText(c.boxes[at]);
            } else if (auto* text = fresh.findChild<QLineEdit*>(name)) {
                text->setText(c.boxes[at]);
            }
        }
        for (const QStringList& row : c.rows) {
            rows.setData(rows.index(rows.rowCount() - 1, 0), row[0]);
            // Setting the first cell has added an empty row, so the row just begun is now the last
            // but one: with one row at first, row 0 is set, two rows stand, and 2 - 2 is row 0
            // again.
            rows.setData(rows.index(rows.rowCount() - 2, 1), row[1]);
        }
        fresh.findChild<QCheckBox*>("Check1")->setChecked(c.floor);
        fresh.findChild<QPushButton*>("Command1")->click();
        if (!c.focused) {
            EXPECT_EQ(dialogs.messages(), std::vector<runtime::testing::Box>{})
                << "floored, the rate stays at the margin and levy";
            dialogs.forget();
            continue;
        }
        EXPECT_EQ(dialogs.messages(), (std::vector{refused(c.said)}));
        // For a refused cell the focus is in the line edit opened inside the table, so both kinds
        // of refusal end in a QLineEdit.
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(open, nullptr) << c.said.toStdString();
        EXPECT_EQ(open->selectedText(), open->text()) << c.said.toStdString();
        const QWidget* focused = fresh.findChild<QWidget*>(c.focused);
        // A box is matched directly, a cell by its editor lying somewhere within the table.
        EXPECT_TRUE(open == focused || focused->isAncestorOf(open)) << c.said.toStdString();
        EXPECT_TRUE(fresh.findChild<QLabel*>("Label10")->text().isEmpty());
        dialogs.forget();
    }
}

// «Πίνακας εξόφλησης» opens the schedule with the same changes of rate; «Αποθήκευση…» writes the boxes as
// they were read, the resets and the lines.
TEST_F(Floating, OpensTheScheduleWithTheSameChangesAndSavesTheResets)
{
    type(housing, {{"13", "2,60"}, {"25", "3,10"}});
    QString instalment;
    // The script is set before the button is pressed, as the schedule opens during the click. The
    // text is copied out because the window is not at hand afterwards.
    dialogs.inWindow([&](QDialog& schedule) {
        const QAbstractItemModel& summary = *schedule.findChild<QTableView*>("Table2")->model();
        instalment = summary.index(1, 1).data().toString();
    });
    // The schedule is opened without «Υπολογισμός» having been pressed: it reads the boxes itself
    // and leaves no result behind, so saving is still disabled after it.
    press("Command3");
    EXPECT_EQ(instalment, "810,09 · 851,21 από την περίοδο 13 · 892,01 από την περίοδο 25");

    QPushButton& save = *window.findChild<QPushButton*>("Command4");
    EXPECT_FALSE(save.isEnabled()) << "nothing to save yet";
    press("Command1");
    QTemporaryDir folder;
    const QString csv = folder.filePath("floating.csv");
    // The file name is made ready first, since the shortcut below is what asks for it.
    dialogs.saveAs(csv);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(csv); }));
    EXPECT_TRUE(dialogs.messages().empty());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromUtf8(file.readAll()).split(u'\n');
    // Amounts are written without the thousands point, 146542,55 for the 146.542,55 of the report,
    // and the semicolon parts the fields because the comma is the decimal sign. Whole lines are
    // compared, so an extra field would fail.
    for (const char* line :
         {"Ποσό δανείου (€);150000", "Πορεία: από δόση 13;2,60", ";Βάση;Επιτόκιο;Υπόλοιπο;Νέα δόση;Μεταβολή",
          "Δόση 13;2,60 %;4,72 %;146542,55;851,21;+41,12"}) {
        EXPECT_TRUE(written.contains(QString::fromUtf8(line)))
            << line << " in " << written.join(u'\n').toStdString();
    }
}

} // namespace
