// The print module (print_module.h): the only code that needs Qt's print support. It links no
// run-time library of ours, so that no state of theirs exists twice in a program that loads it;
// whatever the printout needs comes with it.
#include "runtime/ui/print_module.h"

#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

extern "C" Q_DECL_EXPORT runtime::PrintResult::Outcome runtimePrint(const runtime::Printout& printout,
                                                                    QWidget* over)
{
    using Outcome = runtime::PrintResult::Outcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printout.name);
    QPrintDialog dialog(&printer, over);
    if (dialog.exec() != QDialog::Accepted) {
        return Outcome::Cancelled;
    }
    // Printing to a file goes through the document's own writer, which never leaves a cut file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printout.toFile(printer.outputFileName(), printer.pageLayout(), printer.resolution());
        return Outcome::Printed;
    }
    printout.toPrinter(printer);
    return printer.printerState() == QPrinter::Error ? Outcome::PrinterFailed : Outcome::Printed;
}

static_assert(std::is_same_v<decltype(runtimePrint), runtime::PrintFunction>,
              "the loader calls the module's function by the type it declares");
