#include "rivokal/schedule/schedule_csv.h"

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"

#include <QLocale>

namespace rivokal {

QByteArray scheduleCsv(const ScheduleReport& report)
{
    const QChar separator = QLocale().decimalPoint() == QStringLiteral(",") ? u';' : u',';
    QString text;
    for (const SummaryLine& line : summary(report)) {
        text += line.caption + separator + line.value + u'\n';
    }
    text += u'\n' + scheduleHeader().join(separator) + u'\n';
    const finance::Schedule& schedule = report.schedule;
    for (qsizetype line = 0; line < static_cast<qsizetype>(schedule.rows.size()); ++line) {
        text += lineTexts(schedule, line).join(separator) + u'\n';
    }
    return text.toUtf8();
}

} // namespace rivokal
