/*
 * Turns one report into its two outputs, CSV bytes and painted pages, and bundles both as
 * callbacks for saving. The CSV is built up from csvLine, through which every field passes, so
 * digits are ungrouped in one place. The pages are drawn by PageWriter in the order of its calls.
 * Neither output is made until its callback runs.
 */
#include "rivokal/window/result_report.h"

#include "rivokal/window/page_writer.h"
#include "runtime/numbers/numbers.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace rivokal {

QChar csvSeparator()
{
    return runtime::decimalSign() == u',' ? u';' : u',';
}

QString csvLine(const QStringList& fields, QChar separator)
{
    QStringList plain;
    for (const QString& field : fields) {
        QStringList words = field.split(u' ');
        for (QString& word : words) {
            // A number that ends a clause keeps its punctuation: «105.076,00,» and «105.076,00·».
            qsizetype end = word.size();
            // Steps back over whatever follows the last digit. A word without a digit brings `end`
            // to 0, so all of it goes through the sliced part unchanged.
            while (end > 0 && !word[end - 1].isDigit()) {
                --end;
            }
            // With Greek signs «105.076,00,» splits into «105.076,00» and «,», and comes out as
            // «105076,00,».
            word = runtime::withoutGrouping(word.first(end)) + word.sliced(end);
        }
        plain << words.join(u' ');
    }
    return plain.join(separator) + u'\n';
}

QString csvLines(const ResultTable& table, QChar separator)
{
    QString text;
    if (!table.columns.isEmpty()) {
        // The empty first field stands over the captions, so that each column's caption stays
        // above its values.
        text += csvLine(QStringList{QString()} + table.columns, separator);
    }
    for (const ResultLine& line : table.lines) {
        text += csvLine(QStringList{line.caption} + line.values, separator);
    }
    return text;
}

QByteArray resultCsv(const ResultReport& report)
{
    // Asked once, so that the whole file has one separator.
    const QChar separator = csvSeparator();
    QString text = csvLine({report.title}, separator);
    for (const ResultTable& table : report.tables) {
        text += u'\n' + csvLines(table, separator);
    }
    text += u'\n';
    for (const QString& line : report.lines) {
        text += csvLine({line}, separator);
    }
    text += csvLine({report.footnote}, separator);
    return text.toUtf8();
}

void paintResultPages(QPagedPaintDevice& device, const ResultReport& report)
{
    QPainter painter(&device);
    PageWriter page(painter, device);
    page.heading(report.title);
    for (const ResultTable& table : report.tables) {
        page.table(table);
        page.skip();
    }
    for (const QString& line : report.lines) {
        page.paragraph(line);
    }
    page.skip();
    page.paragraph(report.footnote);
    page.foot(1, 1);
}

Printable printableOf(const ResultReport& report)
{
    // The title is copied, while both callbacks read the report when they are called.
    return {report.title, [&report] { return resultCsv(report); },
            [&report](QPagedPaintDevice& device) { paintResultPages(device, report); }};
}

} // namespace rivokal
