#pragma once

#include "runtime/files/file_writer.h"

#include <QString>
#include <functional>

class QPageLayout;
class QPagedPaintDevice;

namespace runtime {

// A document for the print dialog: its name, and its pages for either place the user can send them.
struct Printout {
    QString name; // what the printer's queue shows
    // Writes the document as a PDF file, on the page and at the resolution set up in the dialog.
    std::function<void(const QString& file, const QPageLayout& page, int resolution)> toFile;
    // Paints the pages on the printer the user chose.
    std::function<void(QPagedPaintDevice& printer)> toPrinter;
    // Says why the file named in the dialog cannot be written (refusalOf), while the dialog stays open
    // for another name: nothing has opened the file.
    std::function<void(const QString& file, const WriteFailure& refusal)> refuseFile;
};

// How a print dialog ended.
enum class PrintResult { Cancelled, Printed, PrinterFailed };

} // namespace runtime
