// The date box with its calendar, built from a design as every box is.

#include "runtime/testing/scoped_locale.h"
#include "runtime/ui/date_box.h"
#include "runtime/ui/form.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace runtime;

namespace {

using enum ControlKind;

// clang-format off
const WindowDesign dated{
    "Dated", "Ημερομηνίες", 4500, 1500, colours::inactiveCaptionText, WindowStyle::Fixed, Placement::CentreOfScreen,
    {
        {Label,   "Label1",   "&Από:",        240, 240, 1215, 285},
        {DateBox, "Text1",    "Ημερολόγιο",  1560, 240, 1500, 285},
        {Button,  "Command1", "Υπολογισμός", 2760, 840, 1455, 495},
    },
    {"Text1", "Command1"},
    "Text1",
    "Command1",
};
// clang-format on

class DateBoxTest : public ::testing::Test {
protected:
    // The tests send keys to the focus widget, which exists only in an active window; if the
    // window never becomes active, the assertion ends the test before its body.
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Opens the calendar by the button and gives it, once it is on screen.
    QCalendarWidget& opened()
    {
        box.calendarButton().click();
        EXPECT_TRUE(box.calendar() && QTest::qWaitForWindowExposed(box.calendar()));
        return *box.calendar();
    }

    // The order matters: the form is built into the window, and the box is looked up in the form.
    QDialog window;
    const Form form{window, dated};
    runtime::DateBox& box = form.control<runtime::DateBox>("Text1");
};

TEST_F(DateBoxTest, IsATextBoxOfItsLabelWhoseEnterCalculates)
{
    // The box's accessible name comes from its label without the ampersand and the colon, and the
    // button's from the design's caption for the box.
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(form.control<QLabel>("Label1").buddy(), &box);
    EXPECT_EQ(box.accessibleName(), "Από");
    EXPECT_EQ(box.calendarButton().accessibleName(), "Ημερολόγιο");
    EXPECT_EQ(box.accessibleDescription(), "Ημερομηνία ηη/μμ/εεεε· Alt+Κάτω βέλος ή F4: ημερολόγιο");
    EXPECT_EQ(box.calendarButton().focusPolicy(), Qt::NoFocus);
    // right() is the last pixel inside a rectangle, so width() - 1 still lies within the box.
    EXPECT_LE(box.calendarButton().geometry().right(), box.width() - 1);
    QSignalSpy pressed(&form.control<QPushButton>("Command1"), &QPushButton::clicked);
    // Command1 is the design's default button, so Enter in the box has to click it once.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(DateBoxTest, TheKeypadsDecimalKeyPartsTheDateWithAPoint)
{
    // Greek writes decimals with a comma, so a keypad key typing the locale's sign would give
    // "1,3,2024". Both key codes a keypad may send are tried, and each has to give a point.
    const runtime::testing::ScopedLocale greek{QLocale(QLocale::Greek, QLocale::Greece)};
    QTest::keyClicks(&box, "1");
    QTest::keyClick(&box, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClicks(&box, "3");
    QTest::keyClick(&box, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(&box, "2024");
    EXPECT_EQ(box.text(), "1.3.2024");
}

TEST_F(DateBoxTest, TheCalendarOpensOnTheBoxsDateAndWritesTheDayChosen)
{
    // Typed with points and no leading zeros, the date is still understood; the chosen day is
    // written back as dd/mm/yyyy.
    box.setText("28.2.2025");
    QCalendarWidget& calendar = opened();
    EXPECT_EQ(calendar.selectedDate(), QDate(2025, 2, 28));
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar.locale().standaloneMonthName(2), "Φεβρουάριος");
    // A listener hears the day with its weekday, then the month a page turns to, and the turning
    // buttons by what they do.
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(),
              "Από, ημερολόγιο: Παρασκευή 28 Φεβρουαρίου 2025");
    // Turning the page leaves the selected day alone, so the name gives just the month. Back on
    // February, the Right key goes on from the 28th to 1 March, across the month's end.
    calendar.setCurrentPage(2025, 4);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Από, ημερολόγιο: Απρίλιος 2025");
    calendar.setCurrentPage(2025, 2);
    EXPECT_EQ(calendar.findChild<QToolButton*>("qt_calendar_nextmonth")->accessibleName(), "Επόμενος μήνας");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Από, ημερολόγιο: Σάββατο 1 Μαρτίου 2025");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box.text(), "01/03/2025");
    // Waits, as the calendar may go only once events have run; calendar() is null from then on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.calendar(); }));
}

TEST_F(DateBoxTest, WithoutADateItOpensOnTodayAndEscapeLeavesTheBoxAsItWas)
{
    // April has 30 days, so this text is no date: the calendar falls back on today, and Escape
    // must keep even such text as typed.
    box.setText("31/04/2025");
    QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box.calendar());
    EXPECT_EQ(box.calendar()->selectedDate(), QDate::currentDate());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.calendar(); }));
    EXPECT_EQ(box.text(), "31/04/2025");

    box.clear();
    // F4 is the other key that opens the calendar, here from an empty box.
    QTest::keyClick(&box, Qt::Key_F4);
    ASSERT_TRUE(box.calendar());
    // Emits the calendar's signal directly in place of a mouse click on a day; 2024 is a leap
    // year, so 29 February exists.
    box.calendar()->clicked(QDate(2024, 2, 29));
    EXPECT_EQ(box.text(), "29/02/2024");
}

} // namespace
