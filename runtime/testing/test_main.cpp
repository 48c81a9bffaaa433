#include "runtime/ui/look.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Widget tests run on Qt's offscreen platform, so they need no display, and show numbers as under
// the C locale whatever locale they are run in; a test of another locale sets it (ScopedLocale).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    runtime::installLookAndFeel();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
