#include "runtime/ui/print_dialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace runtime {
namespace {

// The dialog checks the output file by opening it once its button box says the print button was
// pressed; the box tells whoever listens which button it was first. A name refused here keeps the box
// from saying more for this press, and the refusal is said once the press is over.
void refuseUnwritableFiles(QPrintDialog& dialog, const Printout& printout)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    const auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!buttons || !file) {
        return;
    }
    QObject::connect(
        buttons, &QDialogButtonBox::clicked, &dialog, [buttons, file, &printout](QAbstractButton* button) {
            if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole || !file->isEnabled()) {
                return;
            }
            const QString name = file->text();
            const std::optional<WriteFailure> refusal = refusalOf(name);
            if (!refusal) {
                return;
            }
            buttons->blockSignals(true);
            QMetaObject::invokeMethod(
                buttons,
                [buttons, name, refusal = *refusal, &printout] {
                    buttons->blockSignals(false);
                    printout.refuseFile(name, refusal);
                },
                Qt::QueuedConnection);
        });
}

} // namespace

PrintResult printWithQtDialog(const Printout& printout, QWidget* over)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printout.name);
    QPrintDialog dialog(&printer, over);
    refuseUnwritableFiles(dialog, printout);
    if (dialog.exec() != QDialog::Accepted) {
        return PrintResult::Cancelled;
    }
    // Printing to a file goes through the document's own writer, which never leaves a cut file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printout.toFile(printer.outputFileName(), printer.pageLayout(), printer.resolution());
        return PrintResult::Printed;
    }
    printout.toPrinter(printer);
    return printer.printerState() == QPrinter::Error ? PrintResult::PrinterFailed : PrintResult::Printed;
}

} // namespace runtime
