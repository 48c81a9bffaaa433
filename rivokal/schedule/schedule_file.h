#pragma once

#include "runtime/files/file_writer.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QPageLayout;

namespace rivokal {

struct ScheduleReport;

// The schedule's PDF pages, laid out on the page at the resolution, as the bytes of a PDF file.
QByteArray schedulePdf(const ScheduleReport& report, const QPageLayout& page, int resolution);

// Writes the schedule to the file: A4 PDF pages when its name ends in ".pdf", CSV otherwise. The file is
// written whole or not at all (a file of that name stays as it was); the failure says why.
std::optional<runtime::WriteFailure> saveSchedule(const QString& path, const ScheduleReport& report);

} // namespace rivokal
