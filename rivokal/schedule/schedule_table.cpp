/*
 * Turns a schedule into the texts of a table, addressed by line and column. One array of columns
 * decides which figures appear, under which caption and in what order, for four views; the header,
 * the column count and the cells go through the same filtered list, so they agree with one
 * another. Rows, years and totals are first brought to one common line type, from which the cell
 * functions read.
 */
#include "rivokal/schedule/schedule_table.h"

#include "rivokal/schedule/schedule_report.h"
#include "runtime/numbers/dates.h"
#include "runtime/numbers/numbers.h"

#include <array>
#include <optional>
#include <vector>

namespace rivokal {
namespace {

using finance::Cents;

// One line of the table, whatever it shows: a row of the schedule, a year, or the totals under them.
struct Line {
    QString label; // the period, the year or «Σύνολο»
    std::optional<finance::Date> due = {};
    std::optional<std::size_t> instalments = {}; // a year's count of instalments, or all of them
    std::optional<Cents> opening = {};
    finance::ScheduleTotals sums = {};
    std::optional<Cents> closing = {};
};

// No amount gives an empty cell, while an amount of 0 still gets its text; the totals line relies
// on this for its balances.
QString money(std::optional<Cents> cents)
{
    return cents ? runtime::centsText(*cents) : QString();
}

// What the table shows: every row, with or without its due date, or every calendar or loan year.
enum View { Rows, DatedRows, CalendarYears, LoanYears, views };

struct Column {
    // Indexed by View, so the captions stand in the order of that enum. A null hides the column in
    // that view, and its cell function is then not called there.
    std::array<const char*, views> headers; // none: the view has no such column
    QString (*cell)(const Line&);
};

// The one table of the schedule's columns, in their order.
// clang-format off
constexpr Column columns[] = {
    {{"Α/Α",             "Α/Α",             "Έτος",            "Έτος δανείου"},
     [](const Line& line) { return line.label; }},
    {{nullptr,           "Ημερομηνία",      nullptr,           nullptr},
     [](const Line& line) { return line.due ? runtime::dateText(*line.due) : QString(); }},
    {{nullptr,           nullptr,           "Αριθμός δόσεων",  "Αριθμός δόσεων"},
     [](const Line& line) {
         return line.instalments ? runtime::numberText(static_cast<double>(*line.instalments)) : QString();
     }},
    {{"Υπόλοιπο αρχής",  "Υπόλοιπο αρχής",  nullptr,           nullptr},
     [](const Line& line) { return money(line.opening); }},
    {{"Δόση",            "Δόση",            "Δόσεις",          "Δόσεις"},
     [](const Line& line) { return runtime::centsText(line.sums.instalments); }},
    {{"Τόκος",           "Τόκος",           "Τόκος",           "Τόκος"},
     [](const Line& line) { return runtime::centsText(line.sums.interest); }},
    {{"Χρεολύσιο",       "Χρεολύσιο",       "Χρεολύσιο",       "Χρεολύσιο"},
     [](const Line& line) { return runtime::centsText(line.sums.principal); }},
    {{"Προπληρωμή",      "Προπληρωμή",      "Προπληρωμή",      "Προπληρωμή"},
     [](const Line& line) { return runtime::centsText(line.sums.prepayments); }},
    {{"Υπόλοιπο τέλους", "Υπόλοιπο τέλους", "Υπόλοιπο τέλους", "Υπόλοιπο τέλους"},
     [](const Line& line) { return money(line.closing); }},
};
// clang-format on

View viewOf(const ScheduleTable& table)
{
    // Years win over due dates: scheduleTable() passes both for the yearly view, and the dates
    // then add no column.
    if (table.years) {
        return table.calendarYears ? CalendarYears : LoanYears;
    }
    return table.dueDates && !table.dueDates->empty() ? DatedRows : Rows;
}

// The columns the table's view shows, in order.
const std::vector<const Column*>& shownColumns(const ScheduleTable& table)
{
    // Built once, at the first call, and shared by all tables. The pointers go into the constant
    // array above, which lives as long as the program.
    static const std::array<std::vector<const Column*>, views> shown = [] {
        std::array<std::vector<const Column*>, views> ofView;
        for (const Column& column : columns) {
            for (int view = 0; view < views; ++view) {
                if (column.headers[view]) {
                    ofView[view].push_back(&column);
                }
            }
        }
        return ofView;
    }();
    return shown[viewOf(table)];
}

qsizetype bodyLines(const ScheduleTable& table)
{
    return static_cast<qsizetype>(table.years ? table.years->size() : table.schedule.rows.size());
}

Line lineOf(const ScheduleTable& table, qsizetype index)
{
    const auto at = static_cast<std::size_t>(index);
    // The totals are tested for first: their index is one past the last row or year, and at()
    // below would throw on it.
    if (isTotalsLine(table, index)) {
        Line totals{.label = "Σύνολο", .sums = table.schedule.totals};
        if (table.years) {
            // Counts the schedule's rows, not its years: 24 monthly rows over 2 loan years read
            // 24.
            totals.instalments = table.schedule.rows.size();
        }
        return totals;
    }
    if (table.years) {
        const finance::YearTotals& year = table.years->at(at);
        return {.label = QString::number(year.year),
                .instalments = static_cast<std::size_t>(year.rows),
                .sums = year.totals,
                .closing = year.closing};
    }
    const finance::ScheduleRow& row = table.schedule.rows.at(at);
    Line line{.label = QString::number(row.period), .opening = row.opening, .closing = row.closing};
    // Adding one row to empty sums gives that row's own figures in the shape the years use, so one
    // cell function serves both.
    finance::addRow(line.sums, row);
    if (viewOf(table) == DatedRows) {
        // Dates and rows are matched by index alone, so there must be a date for each row; further
        // dates go unused.
        line.due = table.dueDates->at(at);
    }
    return line;
}

} // namespace

// The table holds a reference and pointers into the report, so the report must outlive it.
ScheduleTable scheduleTable(const ScheduleReport& report)
{
    if (report.view == ScheduleView::PerYear) {
        return {report.schedule, &report.dueDates, &report.years, report.terms.disbursement.has_value()};
    }
    return {report.schedule, &report.dueDates};
}

QStringList scheduleHeader(const ScheduleTable& table)
{
    const View view = viewOf(table);
    QStringList header;
    for (const Column* column : shownColumns(table)) {
        header << QString::fromUtf8(column->headers[view]);
    }
    return header;
}

int tableColumns(const ScheduleTable& table)
{
    return static_cast<int>(shownColumns(table).size());
}

qsizetype tableLines(const ScheduleTable& table)
{
    // With 300 rows there are 301 lines, and the totals stand at index 300. An empty schedule
    // still has one line, the totals at index 0.
    return bodyLines(table) + 1;
}

bool isTotalsLine(const ScheduleTable& table, qsizetype line)
{
    return line == bodyLines(table);
}

QString cellText(const ScheduleTable& table, qsizetype line, int column)
{
    // Builds the whole line to read one cell; for a full line, lineTexts() builds it just once.
    return shownColumns(table).at(static_cast<std::size_t>(column))->cell(lineOf(table, line));
}

QStringList lineTexts(const ScheduleTable& table, qsizetype line)
{
    const Line shown = lineOf(table, line);
    QStringList cells;
    for (const Column* column : shownColumns(table)) {
        cells << column->cell(shown);
    }
    return cells;
}

} // namespace rivokal
