#pragma once

#include <QByteArray>

namespace rivokal {

struct ScheduleReport;

// The schedule as a CSV file in UTF-8: the terms first, a caption and its value a line; after an
// empty line the summary, its columns' captions, a line for each of its lines and one with what the
// prepayments save; after another empty line the header and one line a row. Fields are separated by ';' where
// the locale writes a decimal comma (Greek), so that a spreadsheet of that locale reads the numbers; by ','
// otherwise.
QByteArray scheduleCsv(const ScheduleReport& report);

} // namespace rivokal
