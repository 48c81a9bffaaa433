#include "runtime/ui/look.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests run on Qt's offscreen platform, so they need no display, and show numbers as under
// the C locale whatever locale they are run in; a test of another locale sets it (ScopedLocale). What a
// window keeps between runs goes to a data folder of the run's own, never the user's.
int main(int argc, char** argv)
{
    const QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    runtime::installLookAndFeel();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
