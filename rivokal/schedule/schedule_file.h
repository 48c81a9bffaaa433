#pragma once

#include <QString>

namespace rivokal {

struct ScheduleReport;

// Writes the schedule to the file: PDF pages when its name ends in ".pdf", CSV otherwise. The file is
// written whole or not at all (a file of that name stays as it was); false when it cannot be written.
bool saveSchedule(const QString& path, const ScheduleReport& report);

} // namespace rivokal
