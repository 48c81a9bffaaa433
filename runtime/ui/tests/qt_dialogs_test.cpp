#include "runtime/testing/dark_theme.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/ui/qt_dialogs.h"
#include "runtime/ui/text_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace runtime;

namespace {

// The box that `open` shows, as it is on screen; then the box is closed.
QImage pictureOf(const std::function<void()>& open)
{
    QImage picture;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        picture = box->grab().toImage();
        box->reject();
    });
    open();
    return picture;
}

TEST(QtDialogs, BoxesLookTheSameUnderADarkDesktopTheme)
{
    QtDialogs dialogs(
        {"Εντάξει", "Άκυρο", "Αντιγραφή", "Αντιγραφή αριθμού", "Πολύ μεγάλο", MessageStyle::Critical});
    const std::vector<std::function<void()>> boxes = {
        [&] { dialogs.message("Πρέπει να εισάγετε αριθμητική ποσότητα", MessageStyle::Critical, "Σφάλμα"); },
        [&] { dialogs.message("Klikare kapoio apo ta Options!", MessageStyle::Plain, "Error!!!"); },
        [&] { dialogs.input("Dose kefalaio k:", "K"); },
    };
    for (const std::function<void()>& open : boxes) {
        const QImage light = pictureOf(open);
        const runtime::testing::DarkDesktopTheme dark;
        EXPECT_EQ(runtime::testing::differentPixels(light, pictureOf(open)), 0);
    }
}

// The answer typed or pasted into an input box comes back whole, as long as the box takes.
TEST(QtDialogs, AnInputBoxKeepsALongAnswerWhole)
{
    QtDialogs dialogs({"OK", "Cancel", "Copy", "Copy number", "Too long", MessageStyle::Plain});
    const QString fifty = QStringLiteral("0.5") + QString(textLimit - 5, u'0') + QStringLiteral("e2");
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->findChild<QLineEdit*>()->insert(fifty); // as a paste does
        box->accept();
    });
    EXPECT_EQ(dialogs.input("Δώστε", "Τίτλος"), fifty);
}

// A paste beyond the limit is refused in a box of the question's title, and the answer is kept.
TEST(QtDialogs, AnInputBoxRefusesAPasteTooLongForANumber)
{
    QtDialogs dialogs({"OK", "Cancel", "Copy", "Copy number", "Too long", MessageStyle::Plain});
    QString refusal;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        auto* answer = box->findChild<QLineEdit*>();
        answer->insert("12");
        QGuiApplication::clipboard()->setText(QString(2 * textLimit, u'5'));
        QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
        // The refusal comes once the paste has been handled; its box is answered when it opens.
        QTimer::singleShot(0, [&refusal, box] {
            if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusal = message->windowTitle() + ": " + message->text();
                message->accept();
            }
            box->accept();
        });
    });
    EXPECT_EQ(dialogs.input("Δώστε", "Τίτλος"), "12");
    EXPECT_EQ(refusal, "Τίτλος: Too long");
}

TEST(QtDialogs, TheKeypadsDecimalKeyTypesTheDecimalSignInAnInputBox)
{
    const runtime::testing::ScopedLocale greek{QLocale("el_GR")};
    QtDialogs dialogs({"OK", "Cancel", "Copy", "Copy number", "Too long", MessageStyle::Plain});
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        QLineEdit& answer = *box->findChild<QLineEdit*>();
        QTest::keyClicks(&answer, "0");
        QTest::keyClick(&answer, Qt::Key_Period, Qt::KeypadModifier, '.');
        QTest::keyClicks(&answer, "5");
        box->accept();
    });
    EXPECT_EQ(dialogs.input("Δώστε", "Τίτλος"), "0,5");
}

// What the user can do with the text of a message box while it is open: its label, what Ctrl+C
// with the focus where the box puts it (on OK) leaves on the clipboard, and what its number's entry
// of the context menu leaves there.
struct OpenBox {
    Qt::TextInteractionFlags flags;
    QString copied;
    QString copiedNumber;
};

OpenBox whileOpen(const QString& prompt)
{
    QtDialogs dialogs({"OK", "Cancel", "Copy", "Copy number", "Too long", MessageStyle::Plain});
    OpenBox seen;
    QGuiApplication::clipboard()->clear();
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        if (QTest::qWaitForWindowActive(box)) {
            seen.flags = box->findChild<QLabel*>("qt_msgbox_label")->textInteractionFlags();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            seen.copied = QGuiApplication::clipboard()->text();
            QLabel& text = *box->findChild<QLabel*>("qt_msgbox_label");
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), text.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&text, &click);
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (QAction* number = menu->actions().value(1); number && number->text() == "Copy number") {
                    number->trigger();
                    seen.copiedNumber = QGuiApplication::clipboard()->text();
                }
                menu->close();
            }
        }
        box->accept();
    });
    dialogs.message(prompt, MessageStyle::Plain, "Poso tis dosis");
    return seen;
}

TEST(QtDialogs, AMessageBoxTextCanBeSelectedAndCtrlCCopiesIt)
{
    const OpenBox box = whileOpen("I miniaia pliromi tis dosis einai:576.19");
    EXPECT_TRUE(box.flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(box.flags.testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_EQ(box.copied, "I miniaia pliromi tis dosis einai:576.19");
    EXPECT_EQ(box.copiedNumber, "576.19");
}

} // namespace
