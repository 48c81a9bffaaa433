/*
 * Turns a report into the bytes of a PDF or CSV file, chosen by the file's name, and hands them to
 * the writer in one piece.
 */
#include "rivokal/schedule/schedule_file.h"

#include "rivokal/schedule/schedule_csv.h"
#include "rivokal/schedule/schedule_pages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace rivokal {

// Painted into memory, so that the file is written through the one writer that checks every byte.
QByteArray schedulePdf(const ScheduleReport& report, const QPageLayout& page, int resolution)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setPageLayout(page);
    pdf.setResolution(resolution);
    pdf.setTitle("Πίνακας εξόφλησης");
    pdf.setCreator("Rivokal");
    // This call also ends its painter, which completes the PDF; before that the buffer holds only
    // part of a file.
    paintSchedulePages(pdf, report);
    return bytes.data();
}

std::optional<runtime::WriteFailure> saveSchedule(const QString& path, const ScheduleReport& report)
{
    // The case of the ending does not matter: "loan.PDF" gives pages, "loan" and "loan.txt" give
    // CSV.
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) {
        return runtime::writeWholeFile(path, scheduleCsv(report));
    }
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);
    return runtime::writeWholeFile(path, schedulePdf(report, a4, 300));
}

} // namespace rivokal
