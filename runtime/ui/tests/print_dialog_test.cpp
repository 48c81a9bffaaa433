// Qt's print dialog as the programs show it: a file the writer refuses is refused before the dialog
// opens it, and the dialog stays open for another name.

#include "runtime/ui/print_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace runtime;

namespace {

// Types each name into the open dialog's file box and presses its print button, one press each time
// the dialog is back to itself.
void pressPrintWith(const QStringList& names, std::size_t next = 0)
{
    QTimer::singleShot(50, [names, next] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (next == static_cast<std::size_t>(names.size())) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(names[next]);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible()) {
            pressPrintWith(names, next + 1);
        }
    });
}

TEST(PrintDialog, AFileTheWriterRefusesIsRefusedBeforeItIsOpenedAndTheDialogStays)
{
    QTemporaryDir folder;
    const QByteArray fifo = QFile::encodeName(folder.filePath("fifo.pdf"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0644), 0);
    ASSERT_EQ(symlink(fifo.constData(), QFile::encodeName(folder.filePath("to-fifo.pdf")).constData()), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pdf"));

    std::vector<std::pair<QString, WriteFault>> refused;
    QString printed;
    const Printout printout{
        "x", [&](const QString& file, const QPageLayout&, int) { printed = file; },
        [](QPagedPaintDevice&) { ADD_FAILURE() << "no printer was chosen"; },
        [&](const QString& file, const WriteFailure& refusal) { refused.emplace_back(file, refusal.fault); }};
    const QStringList names{folder.filePath("fifo.pdf"), folder.filePath("to-fifo.pdf"),
                            folder.filePath("folder.pdf"), folder.filePath("new.pdf")};
    pressPrintWith(names);
    EXPECT_EQ(printWithQtDialog(printout, nullptr), PrintResult::Printed);
    EXPECT_EQ(refused, (std::vector<std::pair<QString, WriteFault>>{{names[0], WriteFault::Fifo},
                                                                    {names[1], WriteFault::Fifo},
                                                                    {names[2], WriteFault::Folder}}));
    EXPECT_EQ(printed, names[3]);
}

} // namespace
