// The box checks of the windows we add where no window of ours shows them yet: a date that may be left
// out, and a number the range takes or refuses for not being whole.

#include "rivokal/testing/calculator_test.h"
#include "rivokal/window/box_check.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/ui/date_box.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using rivokal::testing::refused;
using namespace std::chrono;

// Takes one box through three checks: blank and optional, blank and required, then filled in.
TEST(BoxCheck, AnEmptyDateBoxIsNoDateWhereTheDateMayBeLeftOut)
{
    runtime::testing::ScriptedDialogs dialogs;
    runtime::DateBox box(QStringLiteral("Ημερολόγιο"), nullptr);
    box.setAccessibleName(QStringLiteral("Ημερομηνία εκταμίευσης"));
    // Starts with a date, so that the EXPECT_FALSE below shows that the check cleared it and did
    // not just leave it unset.
    std::optional<year_month_day> date = year_month_day{year{2024}, March, day{1}};
    // Spaces, not an empty text: a box with nothing but blanks counts as left out.
    box.setText(QStringLiteral("  "));
    EXPECT_TRUE(rivokal::checkDate(date, box, rivokal::DateNeed::Optional, dialogs));
    EXPECT_FALSE(date);
    EXPECT_FALSE(rivokal::checkDate(date, box, rivokal::DateNeed::Required, dialogs));
    box.setText(QStringLiteral("15/3/2025"));
    EXPECT_TRUE(rivokal::checkDate(date, box, rivokal::DateNeed::Optional, dialogs));
    EXPECT_EQ(date, (year_month_day{year{2025}, March, day{15}}));
    // The whole list is compared: a single refusal after three checks shows that the two accepted
    // ones opened no box.
    EXPECT_EQ(dialogs.boxes(),
              std::vector{refused("Γράψτε την ημερομηνία «Ημερομηνία εκταμίευσης» ως ημέρα/μήνα/έτος, π.χ. "
                                  "01/03/2025.")});
}

// Covers both kinds of refusal, a number outside the range's rule and a text that is no number,
// and then a bound that is accepted.
TEST(BoxCheck, ANumberMustBeOneTheRangeTakes)
{
    runtime::testing::ScriptedDialogs dialogs;
    QLineEdit box;
    box.setAccessibleName(QStringLiteral("Διάρκεια (μήνες)"));
    double value = 0;
    const rivokal::BoxRange months{1, 3600, true};
    // 12,5 is not whole, 0 and 3601 lie one step beyond either end, and the last text has a word
    // after its number. The order matters, as the boxes are compared in it below.
    for (const char* text : {"12,5", "0", "3601", "12 μήνες"}) {
        box.setText(QString::fromUtf8(text));
        EXPECT_FALSE(rivokal::checkRange(value, box, months, dialogs)) << text;
    }
    // The upper end belongs to the range.
    box.setText(QStringLiteral("3600"));
    EXPECT_TRUE(rivokal::checkRange(value, box, months, dialogs));
    EXPECT_EQ(value, 3600);
    const auto outside = refused("Διάρκεια (μήνες): πρέπει να είναι ακέραιος αριθμός από 1 έως 3600.");
    EXPECT_EQ(dialogs.boxes(), (std::vector{outside, outside, outside,
                                            refused("Διάρκεια (μήνες): γράψτε έναν αριθμό, χωρίς € ή %.")}));
}

// A cell is named by its column and row; refused, it takes the focus open for editing with its text
// selected, so typing replaces it.
TEST(BoxCheck, ARefusedCellIsNamedByItsColumnAndRowAndOpensWithItsTextSelected)
{
    runtime::testing::ScriptedDialogs dialogs;
    // Only column 1 of the last two rows is filled: row 1 with a rate that is accepted, row 2 with
    // one above 100.
    QStandardItemModel rates(3, 2);
    rates.setHorizontalHeaderLabels({QStringLiteral("Από"), QStringLiteral("Επιτόκιο")});
    rates.setData(rates.index(1, 1), QStringLiteral("7,5"));
    rates.setData(rates.index(2, 1), QStringLiteral("150"));
    QTableView table;
    table.setModel(&rates);
    table.show();
    table.activateWindow();
    // Focus is given only in an active window, so without this wait the focusWidget() below could
    // be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    double value = 0;
    const rivokal::BoxRange percent{0, 100, false};
    // Set before the checks, since 7,5 reads as 7.5 only where the comma is the decimal sign.
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_TRUE(rivokal::checkCell(value, table, rates.index(1, 1), percent, dialogs));
    EXPECT_EQ(value, 7.5);
    EXPECT_FALSE(rivokal::checkCell(value, table, rates.index(2, 1), percent, dialogs));
    // The model counts rows from 0 and the message from 1, so row 2 is «γραμμή 3».
    EXPECT_EQ(dialogs.boxes(),
              std::vector{refused("Επιτόκιο (γραμμή 3): πρέπει να είναι αριθμός από 0 έως 100.")});
    EXPECT_EQ(table.currentIndex(), rates.index(2, 1));
    // The focus is on the editor that the table opened for the cell, not on the table itself,
    // hence the cast; the ASSERT guards the dereference after it.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), "150");
}

} // namespace
