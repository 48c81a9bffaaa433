#include "rivokal/schedule/schedule_file.h"

#include "rivokal/schedule/schedule_csv.h"
#include "rivokal/schedule/schedule_pages.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace rivokal {
namespace {

bool writePdf(QSaveFile& file, const ScheduleReport& report)
{
    QPdfWriter pdf(&file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle("Πίνακας εξόφλησης");
    pdf.setCreator("Rivokal");
    paintSchedulePages(pdf, report);
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool saveSchedule(const QString& path, const ScheduleReport& report)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const bool written = path.endsWith(".pdf", Qt::CaseInsensitive) ? writePdf(file, report)
                                                                    : file.write(scheduleCsv(report)) >= 0;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace rivokal
