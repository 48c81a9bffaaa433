#pragma once

#include "runtime/files/file_writer.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QPageLayout;
class QPagedPaintDevice;
class QPushButton;

namespace runtime {
class ClickPolicy;
class Dialogs;
} // namespace runtime

// The one way a window saves, prints and copies a table of results: the schedule and every comparison
// alike, so that each file is written whole or not at all and each failure is worded alike.
namespace rivokal {

// What a window saves and prints: its title (the pages' and the PDF's, and the name the save dialog
// proposes), its CSV text and its pages, which go to a PDF file and to a printer alike.
struct Printable {
    QString title;
    std::function<QByteArray()> csv;
    std::function<void(QPagedPaintDevice&)> paint;
};

// The pages laid out on the page at the resolution, as the bytes of a PDF file.
QByteArray pdfOf(const Printable& printable, const QPageLayout& page, int resolution);

// Writes A4 PDF pages when the file's name ends in ".pdf", the CSV otherwise. The file is written whole
// or not at all (a file of that name stays as it was); the failure says why.
std::optional<runtime::WriteFailure> saveTo(const QString& path, const Printable& printable);

// «Αποθήκευση»: asks for a file in the save dialog, proposing the title as its name in the documents
// folder, and writes it as CSV or PDF; a file that cannot be written gets a box that says so. Cancel
// writes nothing.
void saveAs(runtime::Dialogs& dialogs, const Printable& printable);

// «Εκτύπωση»: the print dialog, then the pages on the printer or in the file chosen; a failed printout,
// or a program that cannot print, gets a box.
void print(runtime::Dialogs& dialogs, const Printable& printable);

// The window's «Αποθήκευση…» and «Εκτύπωση…»: each saves or prints what `printable` gives at its click,
// inside the click policy, and Ctrl+S and Ctrl+P press them beside their mnemonics.
void offerSaveAndPrint(QPushButton& saveButton,
                       QPushButton& printButton,
                       const runtime::ClickPolicy& policy,
                       const std::function<Printable()>& printable);

} // namespace rivokal
