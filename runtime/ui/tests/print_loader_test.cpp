// The print module loads from the first file that has its print function; a file that is missing, no
// library, cut short or another library gives the system's reason instead, never a crash.

#include "runtime/ui/print_loader.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using runtime::loadPrintModule;

QString put(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

QByteArray moduleBytes()
{
    QFile module(PRINT_MODULE);
    EXPECT_TRUE(module.open(QIODevice::ReadOnly));
    return module.readAll();
}

TEST(PrintLoader, TakesTheFirstFileThatHasThePrintFunction)
{
    const QTemporaryDir folder;
    const runtime::PrintModule module = loadPrintModule({folder.filePath("print_module.so"), PRINT_MODULE});
    EXPECT_NE(module.print, nullptr);
    EXPECT_EQ(module.systemText, "");
}

TEST(PrintLoader, SaysWhyNoFileGaveThePrintFunction)
{
    const QTemporaryDir folder;
    const QStringList unusable = {
        folder.filePath("missing.so"),
        put(folder, "text.so", "not a library\n"),
        put(folder, "cut.so", moduleBytes().left(4096)),
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6",
    };
    for (const QString& file : unusable) {
        const runtime::PrintModule module = loadPrintModule({file});
        EXPECT_EQ(module.print, nullptr) << file.toStdString();
        EXPECT_TRUE(module.systemText.contains(file)) << module.systemText.toStdString();
    }
    EXPECT_EQ(loadPrintModule(unusable).systemText.count(u'\n'), unusable.size() - 1);
}

} // namespace
