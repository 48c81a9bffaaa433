/*
 * Builds the CSV as one QString, block by block, with the same separator throughout, and encodes
 * it as UTF-8 at the end.
 */
#include "rivokal/schedule/schedule_csv.h"

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"
#include "rivokal/window/result_report.h"

namespace rivokal {

QByteArray scheduleCsv(const ScheduleReport& report)
{
    const QChar separator = csvSeparator();
    QString text = csvLines({{}, loanTerms(report)}, separator);
    const Summary shown = summary(report);
    text += u'\n' + csvLines({shown.columns, shown.lines}, separator) + csvLine({shown.outcome}, separator);
    const ScheduleTable table = scheduleTable(report);
    text += u'\n' + scheduleHeader(table).join(separator) + u'\n';
    // Stops before the table's last line, the totals, so that the file lists the rows alone.
    for (qsizetype line = 0; line < tableLines(table) - 1; ++line) {
        text += csvLine(lineTexts(table, line), separator);
    }
    return text.toUtf8();
}

} // namespace rivokal
