#include "rivokal/schedule/schedule_table.h"

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/window/money_text.h"
#include "runtime/numbers/dates.h"
#include "runtime/numbers/numbers.h"

namespace rivokal {
namespace {

QString rowCell(const finance::ScheduleRow& row, int column)
{
    switch (column) {
    case 0:
        return QString::number(row.period);
    case 1:
        return moneyText(row.opening);
    case 2:
        return moneyText(row.instalment);
    case 3:
        return moneyText(row.interest);
    case 4:
        return moneyText(row.principal);
    case 5:
        return moneyText(row.prepayment);
    default:
        return moneyText(row.closing);
    }
}

QString totalsCell(const finance::ScheduleTotals& totals, int column)
{
    switch (column) {
    case 0:
        return "Σύνολο";
    case 2:
        return moneyText(totals.instalments);
    case 3:
        return moneyText(totals.interest);
    case 4:
        return moneyText(totals.principal);
    case 5:
        return moneyText(totals.prepayments);
    default:
        return {};
    }
}

// A year's line: the year, its count of instalments, its sums and the balance it ends with.
QString yearCell(const finance::YearTotals& year, int column)
{
    switch (column) {
    case 0:
        return QString::number(year.year);
    case 1:
        return runtime::numberText(static_cast<double>(year.rows));
    case 6:
        return moneyText(year.closing);
    default:
        return totalsCell(year.totals, column);
    }
}

// The totals under the years: the count of all instalments beside the sums.
QString yearsTotalsCell(const ScheduleTable& table, int column)
{
    return column == 1 ? runtime::numberText(static_cast<double>(table.schedule.rows.size()))
                       : totalsCell(table.schedule.totals, column);
}

bool hasDates(const ScheduleTable& table)
{
    return !table.years && table.dueDates && !table.dueDates->empty();
}

qsizetype bodyLines(const ScheduleTable& table)
{
    return static_cast<qsizetype>(table.years ? table.years->size() : table.schedule.rows.size());
}

} // namespace

ScheduleTable scheduleTable(const ScheduleReport& report)
{
    if (report.view == ScheduleView::PerYear) {
        return {report.schedule, &report.dueDates, &report.years, report.terms.disbursement.has_value()};
    }
    return {report.schedule, &report.dueDates};
}

QStringList scheduleHeader(const ScheduleTable& table)
{
    if (table.years) {
        return {table.calendarYears ? "Έτος" : "Έτος δανείου",
                "Αριθμός δόσεων",
                "Δόσεις",
                "Τόκος",
                "Χρεολύσιο",
                "Προπληρωμή",
                "Υπόλοιπο τέλους"};
    }
    QStringList header{"Α/Α",       "Υπόλοιπο αρχής", "Δόση",           "Τόκος",
                       "Χρεολύσιο", "Προπληρωμή",     "Υπόλοιπο τέλους"};
    if (hasDates(table)) {
        header.insert(1, "Ημερομηνία");
    }
    return header;
}

int tableColumns(const ScheduleTable& table)
{
    return hasDates(table) ? 8 : 7;
}

qsizetype tableLines(const ScheduleTable& table)
{
    return bodyLines(table) + 1;
}

bool isTotalsLine(const ScheduleTable& table, qsizetype line)
{
    return line == bodyLines(table);
}

QString cellText(const ScheduleTable& table, qsizetype line, int column)
{
    if (table.years) {
        return isTotalsLine(table, line) ? yearsTotalsCell(table, column)
                                         : yearCell(table.years->at(static_cast<std::size_t>(line)), column);
    }
    if (hasDates(table)) {
        if (column == 1) {
            return isTotalsLine(table, line)
                       ? QString()
                       : runtime::dateText(table.dueDates->at(static_cast<std::size_t>(line)));
        }
        column -= column > 1 ? 1 : 0;
    }
    if (isTotalsLine(table, line)) {
        return totalsCell(table.schedule.totals, column);
    }
    return rowCell(table.schedule.rows.at(static_cast<std::size_t>(line)), column);
}

QStringList lineTexts(const ScheduleTable& table, qsizetype line)
{
    QStringList cells;
    for (int column = 0; column < tableColumns(table); ++column) {
        cells << cellText(table, line, column);
    }
    return cells;
}

} // namespace rivokal
