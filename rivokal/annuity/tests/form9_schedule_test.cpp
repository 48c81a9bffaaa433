// Form9's «Πίνακας εξόφλησης»: its boxes checked as «Υπολογισμός» checks them, then the loan's schedule
// shown modally over the window.

#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/testing/calculator_test.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace {

using rivokal::testing::failed;
using rivokal::testing::refused;

// Holds one Form9 window for the whole test and presses its schedule button directly, because the
// fixture's own calculation goes through the other button.
class Form9Schedule : public rivokal::testing::CalculatorTest {
protected:
    // Types the boxes of Form9 and presses «Πίνακας εξόφλησης».
    void openSchedule(const QStringList& texts)
    {
        for (qsizetype at = 0; at < texts.size(); ++at) {
            // The boxes are named from Text1, so the index is moved up by one.
            window.findChild<QLineEdit*>(QString("Text%1").arg(at + 1))->setText(texts[at]);
        }
        window.findChild<QPushButton*>("Command3")->click();
    }

    rivokal::BoxWindow window{rivokal::Form9, policy};
};

TEST_F(Form9Schedule, OpensTheScheduleOfTheLoanInTheBoxes)
{
    QStringList row60;
    QStringList totals;
    // Must be set before the click: the schedule is modal, so the click returns only after it has
    // closed. If no window opened, both lists would stay empty and fail the comparisons below.
    dialogs.inWindow([&](QDialog& schedule) {
        EXPECT_EQ(schedule.objectName(), "ScheduleForm");
        const QAbstractItemModel& table = *schedule.findChild<QTableView*>("Table1")->model();
        // One row for each of the 360 instalments and a last one for the totals. Rows count from
        // 0, so index 59 is instalment 60 and index 360 the totals.
        EXPECT_EQ(table.rowCount(), 361);
        for (int column = 0; column < table.columnCount(); ++column) {
            row60 << table.index(59, column).data().toString();
            totals << table.index(360, column).data().toString();
        }
    });
    openSchedule({"0.5", "360", "150000"});
    // The interest is 0.5 percent of the balance, 139781.66 * 0.005 = 698.91. The remaining 200.42
    // of the 899.33 lowers the balance to 139581.24.
    EXPECT_EQ(row60, QStringList({"60", "139781.66", "899.33", "698.91", "200.42", "0.00", "139581.24"}));
    // Interest and principal add up to the total paid: 173754.89 + 150000.00 = 323754.89.
    EXPECT_EQ(totals, QStringList({"Σύνολο", "", "323754.89", "173754.89", "150000.00", "0.00", ""}));
    EXPECT_EQ(window.findChild<QLabel*>("Label5")->text(), "") << "the button computes no sentence";
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Form9Schedule, ARefusedBoxOrALoanWithoutScheduleOpensNoWindow)
{
    // The first two loans stop at the checks of the boxes. The third passes them, but 0 periods
    // have no schedule, so its box reports a failed calculation.
    const struct {
        QStringList texts;
        runtime::testing::Box box;
    } cases[] = {
        {{"0.5", "360.5", "150000"}, refused("Ο αριθμός πρέπει να είναι ακέραιος")},
        {{"0.5", "360", "abc"}, refused("Πρέπει να εισάγετε αριθμητική ποσότητα")},
        {{"0.5", "0", "150000"}, failed("Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε")},
    };
    for (const auto& c : cases) {
        dialogs.forget();
        openSchedule(c.texts);
        EXPECT_EQ(dialogs.boxes(), std::vector{c.box}) << c.texts.join(' ').toStdString();
    }
}

} // namespace
