#pragma once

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
};

// How a print dialog ended: Unavailable when the program cannot print at all (its print module is
// missing or broken), with the system's words for why.
struct PrintResult {
    enum class Outcome { Cancelled, Printed, PrinterFailed, Unavailable };
    Outcome outcome;
    QString systemText;
};

} // namespace runtime
