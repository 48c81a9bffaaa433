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
        runtime::makeCopyable(label, "Κράτα");
        label.show();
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
    QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "Η καθαρή παρούσα αξία είναι : 12.50");
    label.setSelection(30, 5);
    QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "12.50");
}

TEST_F(CopyableText, CtrlASelectsItAll)
{
    label.setSelection(0, 3);
    QTest::keyClick(&label, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(label.selectedText(), label.text());
}

TEST_F(CopyableText, ItsContextMenuCopiesUnderTheProgramsWord)
{
    label.setSelection(30, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&label, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Κράτα");
    menu->actions()[0]->trigger();
    menu->close();
    EXPECT_EQ(clipboard(), "12.50");
}

} // namespace
