/*
 * Checks how a label made copyable puts its text on the clipboard, by keyboard and by context
 * menu. The fixture shows and focuses one label and empties the clipboard, so whatever a test
 * reads there was copied during that test. The menu tests go through menuEntries, which opens the
 * menu, triggers one entry and returns the captions of them all.
 */
#include "runtime/ui/copyable_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CopyableText : public ::testing::Test {
protected:
    CopyableText()
    {
        label.resize(400, 40);
        runtime::makeCopyable(label, "Κράτα", "Κράτα τον αριθμό");
        label.show();
        // The label can take the keyboard focus only in an active window, so the wait comes before
        // setFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&label));
        label.setFocus();
        QGuiApplication::clipboard()->clear();
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    QLabel label{"Η καθαρή παρούσα αξία είναι : 12.50"};
};

TEST_F(CopyableText, TakesTheFocusFromTheMouseNotFromTab)
{
    EXPECT_EQ(label.focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(label.textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
}

TEST_F(CopyableText, CtrlCCopiesTheSelectionOrTheWholeText)
{
    // Nothing is selected yet, so the whole text is copied.
    QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "Η καθαρή παρούσα αξία είναι : 12.50");
    // The number starts at position 30, after "Η καθαρή παρούσα αξία είναι : ", and is 5
    // characters long.
    label.setSelection(30, 5);
    QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "12.50");
}

TEST_F(CopyableText, CtrlASelectsItAll)
{
    // Starts from a partial selection, which Ctrl+A has to widen.
    label.setSelection(0, 3);
    QTest::keyClick(&label, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(label.selectedText(), label.text());
}

// The entries of the label's context menu; the one at `trigger` is chosen.
QStringList menuEntries(QLabel& label, int trigger)
{
    // Sent straight to the label, with no real mouse. The menu must open without blocking, since
    // it is looked up after sendEvent returns; if none opened, the list stays empty.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&label, &event);
    QStringList entries;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions()) {
            entries << action->text();
        }
        // value() gives null for a position beyond the end, so asking for entry 1 of a one-entry
        // menu triggers nothing.
        if (QAction* chosen = menu->actions().value(trigger)) {
            chosen->trigger();
        }
        // Closed so that the next call finds its own menu as the active popup, not this one.
        menu->close();
    }
    return entries;
}

TEST_F(CopyableText, ItsContextMenuCopiesUnderTheProgramsWord)
{
    // With a part selected, the first entry copies that part, as Ctrl+C does.
    label.setSelection(30, 5);
    EXPECT_EQ(menuEntries(label, 0), QStringList({"Κράτα", "Κράτα τον αριθμό"}));
    EXPECT_EQ(clipboard(), "12.50");
}

// The number alone, as shown, whatever stands before and after it; a text with no number offers
// the whole text alone.
TEST_F(CopyableText, ItsContextMenuCopiesTheNumberAlone)
{
    // The decimal comma and all the decimals are kept, while the percent sign is left out, with or
    // without a blank before it.
    for (const auto& [text, number] : std::vector<std::pair<QString, QString>>{
             {"Το επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : 0,50%", "0,50"},
             {"To epitokio tou daneiou einai r= 6,000044 %", "6,000044"},
         }) {
        label.setText(text);
        EXPECT_EQ(menuEntries(label, 1).size(), 2);
        EXPECT_EQ(clipboard(), number);
    }
    // With no number in the text the second entry is gone, not merely disabled.
    label.setText("Χωρίς προπληρωμές");
    EXPECT_EQ(menuEntries(label, 1), QStringList({"Κράτα"}));
}

} // namespace
