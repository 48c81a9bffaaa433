#pragma once

#include "rivokal/window/result_table.h"
#include "rivokal/window/saving.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

// What a window of results saves, prints and copies: its title, its tables (the boxes as they were read,
// then the figures), the lines that sum them up and its footnote.
namespace rivokal {

struct ResultReport {
    QString title;
    std::vector<ResultTable> tables;
    QStringList lines;
    QString footnote;
};

// The field separator of a CSV file: ';' where the locale writes a decimal comma (Greek), so that a
// spreadsheet of that locale reads the numbers; ',' otherwise.
QChar csvSeparator();

// One line of a CSV file. A data file never groups digits: a spreadsheet reads 150000,00, and English
// grouping would clash with the field separator. A field of words loses the group signs of each number
// in it.
QString csvLine(const QStringList& fields, QChar separator);

// A table as lines of a CSV file: its columns' captions after an empty field, then a line per line.
QString csvLines(const ResultTable& table, QChar separator);

// The report as a CSV file in UTF-8: the title, then each table after an empty line, then the lines and
// the footnote a field each.
QByteArray resultCsv(const ResultReport& report);

// The report on pages: the title, the tables, the lines and the footnote, and «Σελίδα 1 από 1».
void paintResultPages(QPagedPaintDevice& device, const ResultReport& report);

// The report as the saving path takes it; it refers to the report, which must outlast it.
Printable printableOf(const ResultReport& report);

} // namespace rivokal
