#include "rivokal/schedule/schedule_csv.h"

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"
#include "runtime/numbers/numbers.h"

namespace rivokal {
namespace {

// A data file never groups digits: a spreadsheet reads 150000,00, and English grouping would clash
// with the field separator. A field of words loses the group signs of each number in it.
QString csvLine(const QStringList& fields, QChar separator)
{
    QStringList plain;
    for (const QString& field : fields) {
        QStringList words = field.split(u' ');
        for (QString& word : words) {
            word = runtime::withoutGrouping(word);
        }
        plain << words.join(u' ');
    }
    return plain.join(separator) + u'\n';
}

} // namespace

QByteArray scheduleCsv(const ScheduleReport& report)
{
    const QChar separator = runtime::decimalSign() == u',' ? u';' : u',';
    QString text;
    for (const SummaryLine& line : loanTerms(report)) {
        text += csvLine(QStringList{line.caption} + line.values, separator);
    }
    const Summary shown = summary(report);
    text += u'\n' + csvLine(QStringList{QString()} + shown.columns, separator);
    for (const SummaryLine& line : shown.lines) {
        text += csvLine(QStringList{line.caption} + line.values, separator);
    }
    text += csvLine({shown.outcome}, separator);
    const ScheduleTable table = scheduleTable(report);
    text += u'\n' + scheduleHeader(table).join(separator) + u'\n';
    for (qsizetype line = 0; line < tableLines(table) - 1; ++line) {
        text += csvLine(lineTexts(table, line), separator);
    }
    return text.toUtf8();
}

} // namespace rivokal
