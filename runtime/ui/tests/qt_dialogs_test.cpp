#include "runtime/testing/dark_theme.h"
#include "runtime/ui/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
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
    QtDialogs dialogs({"Εντάξει", "Άκυρο"});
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

// The answer typed or pasted into an input box comes back whole, however long.
TEST(QtDialogs, AnInputBoxKeepsALongAnswerWhole)
{
    QtDialogs dialogs({"OK", "Cancel"});
    const QString fifty = QStringLiteral("0.5") + QString(39995, u'0') + QStringLiteral("e2");
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->findChild<QLineEdit*>()->insert(fifty); // as a paste does
        box->accept();
    });
    EXPECT_EQ(dialogs.input("Δώστε", "Τίτλος"), fifty);
}

} // namespace
