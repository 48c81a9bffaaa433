// A text box refuses, whole, a text that would make it longer than the limit, by each way text enters
// it, and keeps what it held; up to the limit it takes everything.

#include "runtime/ui/text_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using runtime::textLimit;

class TextLimit : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::limitText(box, [this] { ++refusals; });
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(&box, Qt::Key_3);
    }

    // What the box holds after the way of entry brings the text, and whether it said no once. A text
    // refused before the box took any of it leaves its undo history as it was (a box that took a paste
    // keeps a step per character); only a text set whole is seen once it is in.
    void expectRefused(const std::function<void()>& enter, const char* way, bool measuredFirst = true)
    {
        refusals = 0;
        const QString before = box.text();
        ASSERT_TRUE(box.isUndoAvailable());
        enter();
        QApplication::processEvents();
        EXPECT_EQ(box.text().size(), before.size()) << way;
        EXPECT_EQ(box.text(), before) << way;
        EXPECT_EQ(refusals, 1) << way;
        if (measuredFirst) {
            EXPECT_TRUE(box.isUndoAvailable()) << way << ": the box took the text";
        }
    }

    void drop(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter); // a drop reaches only a box the drag entered
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }

    void commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
    }

    // The paste of the box's own menu.
    void pasteFromMenu()
    {
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&box, &key);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_GE(menu->actions().size(), 6);
        QAction& paste = *menu->actions().at(5);
        ASSERT_TRUE(paste.text().startsWith("&Paste")) << paste.text().toStdString();
        paste.trigger();
        menu->close();
    }

    QLineEdit box{"12"}; // and a 3 typed: something to undo
    int refusals = 0;
};

TEST_F(TextLimit, ATextBeyondTheLimitIsRefusedWholeByEveryWayItEnters)
{
    const QString tooLong(2 * textLimit, u'1');
    QGuiApplication::clipboard()->setText(tooLong);
    box.selectAll();
    expectRefused([&] { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); }, "Ctrl+V");
    expectRefused([&] { QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); }, "Shift+Insert");
    expectRefused([&] { pasteFromMenu(); }, "the menu");
    expectRefused([&] { drop(tooLong); }, "a drop");
    expectRefused([&] { commit(tooLong); }, "an input method");
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(tooLong, QClipboard::Selection);
        expectRefused([&] { QTest::mouseClick(&box, Qt::MiddleButton); }, "the middle button");
    }
    expectRefused([&] { box.setText(tooLong); }, "setting the text, as an accessibility tool does", false);
    box.setText(QString(textLimit - 1, u'1'));
    QTest::keyClick(&box, Qt::Key_1);
    expectRefused([&] { QTest::keyClick(&box, Qt::Key_1); }, "typing one more");
}

// An editable list hands its keys to its text box past the box's own filters: a paste too long is
// refused there too before the box takes any of it.
TEST(TextLimitOfAList, APasteTooLongIsRefusedBeforeTheListsBoxTakesIt)
{
    QComboBox list;
    list.setEditable(true);
    int refusals = 0;
    runtime::limitText(*list.lineEdit(), [&] { ++refusals; });
    int changes = 0;
    QObject::connect(list.lineEdit(), &QLineEdit::textChanged, [&] { ++changes; });
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QGuiApplication::clipboard()->setText(QString(2 * textLimit, u'1'));
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(changes, 0) << "the box took the text before it was undone";
    QGuiApplication::clipboard()->setText("0,6");
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(list.currentText(), "0,6");
}

TEST_F(TextLimit, UpToTheLimitEverythingIsTaken)
{
    const QString full(textLimit - 1, u'2');
    QGuiApplication::clipboard()->setText(full);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_3);
    QApplication::processEvents();
    EXPECT_EQ(box.text(), full + u'3');
    EXPECT_EQ(refusals, 0);
    box.clear();
    QGuiApplication::clipboard()->setText("45");
    pasteFromMenu();
    drop("6");
    commit("7");
    EXPECT_EQ(box.text(), "4567");
    EXPECT_EQ(refusals, 0);
}

} // namespace
