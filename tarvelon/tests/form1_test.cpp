/*
 * Drives the window by clicks and keys, while scripted dialogs answer the input boxes and record
 * the boxes shown. The tests cover the design, the keyboard, the option group, and what a click
 * leaves behind after a result, a failure or a Cancel. Answers and a Cancel are queued before
 * Calculate is pressed, because the whole run of boxes takes place inside that one click.
 */
#include "runtime/testing/design_check.h"
#include "tarvelon/form1_design.h"
#include "tarvelon_fixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QTest>
#include <gmock/gmock.h>

using namespace tarvelon::testing;

namespace {

TEST(Form1Design, IsSound)
{
    EXPECT_THAT(runtime::testing::designProblems(tarvelon::form1Design()), ::testing::IsEmpty());
}

TEST_F(TarvelonWindow, OpensAsDesigned)
{
    EXPECT_EQ(window.windowTitle(), "Tarvelon by Mendraki ");
    // The design's 9360 by 4800 units, at 15 to a pixel.
    EXPECT_EQ(window.size(), QSize(624, 320));
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x0078D7));
    EXPECT_EQ(button("Calculate").palette().color(QPalette::Button), QColor(0x00FF00));
    EXPECT_EQ(button("Clear").palette().color(QPalette::Button), QColor(0xFFFF80));
    EXPECT_EQ(button("Exit").palette().color(QPalette::Button), QColor(0xFF8080));
    EXPECT_TRUE(button("Calculate").font().bold());
    EXPECT_EQ(option("Option4").parentWidget()->objectName(), "Frame1");
    EXPECT_EQ(option("Option4").text(), "Pososto ipertimisis i ipotimisis enos agathou");
    // The options show the frame's green around their captions, as the frame shows it beside them.
    const QImage shown = window.grab().toImage();
    const QRect nper = option("Option7").geometry().translated(option("Option7").parentWidget()->pos());
    // Two pixels inside the option's right edge against four beyond it, on the same row: a
    // background of the option's own would make them differ.
    EXPECT_EQ(shown.pixelColor(nper.right() - 2, nper.center().y()),
              shown.pixelColor(nper.right() + 4, nper.center().y()));
    EXPECT_EQ(window.focusWidget(), &button("Clear"));

    QStringList order;
    // The focus chain is a ring and can also hold widgets that Tab skips, so the walk starts at
    // Clear, keeps those that accept Tab and stops when it is back at Clear.
    QWidget* widget = &button("Clear");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != &button("Clear"));
    EXPECT_EQ(order,
              QStringList({"Clear", "Exit", "Calculate", "Option2", "Option3", "Option4", "Option1",
                           "Option5", "Option6", "Option7", "Option8", "Option9", "Option10", "Option11"}));
}

// Keys alone: Tab reaches the options, an arrow sets one, Enter on Calculate runs its block.
TEST_F(TarvelonWindow, TheKeyboardAloneChoosesAndCalculates)
{
    window.show();
    // The key presses go to the focused widget, and there is none until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &option("Option2"));
    // Option2 has the focus but is not set; the arrow moves to Option1 above it and sets that one.
    press(Qt::Key_Up);
    EXPECT_TRUE(option("Option1").isChecked());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &button("Calculate"));
    // A Cancel at the first question keeps the run short: one box is enough to show that Enter
    // started a block.
    dialogs.cancel();
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.boxes(), std::vector{askK});
}

TEST_F(TarvelonWindow, TheOptionsAreOneGroupWithNoneSetAtFirst)
{
    QButtonGroup* group = option("Option1").group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->buttons().size(), 11);
    EXPECT_EQ(group->checkedButton(), nullptr);
    option("Option3").click();
    option("Option10").click();
    EXPECT_FALSE(option("Option3").isChecked());
    EXPECT_EQ(group->checkedButton(), &option("Option10"));
}

TEST_F(TarvelonWindow, WithoutAnOptionCalculateAsksToPickOne)
{
    button("Calculate").click();
    option("Option2").click();
    button("Clear").click();
    EXPECT_EQ(option("Option2").group()->checkedButton(), nullptr);
    // Clear is pressed again with nothing set, which has to change nothing.
    button("Clear").click();
    button("Calculate").click();
    EXPECT_EQ(dialogs.boxes(), (std::vector{pickAnOption, pickAnOption}));
}

// Each click starts from nothing: between two clicks with the same answers come clicks that leave
// other values, a longer list of rates, a failure and a Cancel behind, if anything is left behind.
TEST_F(TarvelonWindow, TheSameInputsGiveTheSameTextAgain)
{
    const std::vector<Box> first = calculate("Option3", {"2", "10", "21"});
    // Two years at 10 and 21 %: 1.1 * 1.21 = 1.331, whose square root 1.1536897 is a yearly
    // 15.36897 %.
    EXPECT_EQ(first, (std::vector{askYears, askRate, askRate, meso("15.36897")}));
    calculate("Option3", {"3", "-50", "0", "400"});
    calculate("Option2", {"500", "3", "7"});
    calculate("Option8", {"0.5", "24", "99", "7", "1"});
    // A purchase value of 0 has no ratio to 121, so this click fails.
    calculate("Option4", {"0", "121", "2"});
    option("Option3").click();
    // Cancelled at the second of four rates, with 30 already taken into the list.
    dialogs.answers({"4", "30"}).cancel();
    button("Calculate").click();
    EXPECT_EQ(calculate("Option3", {"2", "10", "21"}), first);
    EXPECT_TRUE(option("Option3").isChecked());
}

TEST_F(TarvelonWindow, RefusedAnswersAreSaidAndAskedAgain)
{
    // A refused answer repeats its own question and keeps the earlier answers. "8%", the empty
    // text and "abc" are no numbers, and 40000 is above 32767; the accepted values give 1000 * 8 *
    // 360 / 36000 = 80.
    EXPECT_EQ(calculate("Option1", {"1000", "8%", "", "8", "abc", "40000", "360"}),
              (std::vector{askK, askR, notANumber, askR, notANumber, askR, askDays, notANumber, askDays,
                           outOfRange, askDays, result("O tokos einai: t= 80", "Tokos")}));
}

TEST_F(TarvelonWindow, CancelAtAnyInputEndsTheClickQuietly)
{
    struct Cancel {
        const char* option;
        QStringList answersFirst;
        std::vector<Box> asked;
    };
    for (const Cancel& cancel : {
             Cancel{"Option1", {}, {askK}},                                // an amount
             Cancel{"Option1", {"1000", "8"}, {askK, askR, askDays}},      // a count
             Cancel{"Option3", {"3", "10"}, {askYears, askRate, askRate}}, // one of a list
             Cancel{"Option6",
                    {"12", "12", "1000", "0"},
                    {askR, askMonths, askLoan, askFv, askType}}, // the last
         }) {
        option(cancel.option).click();
        // Drops the boxes of the round before, so that each case compares only its own.
        dialogs.forget();
        dialogs.answers(cancel.answersFirst).cancel();
        button("Calculate").click();
        EXPECT_EQ(dialogs.boxes(), cancel.asked);
        EXPECT_EQ(dialogs.answersLeft(), 0u);
    }
}

TEST_F(TarvelonWindow, ExitClosesTheWindow)
{
    // Shown first, since a window that was never shown would pass the visibility check without
    // Exit doing anything.
    window.show();
    button("Exit").click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.boxes().empty());
}

} // namespace
