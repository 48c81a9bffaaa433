#include "rivokal/schedule/schedule_table.h"

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/window/money_text.h"
#include "runtime/ui/date_box.h"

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

bool hasDates(const ScheduleTable& table)
{
    return table.dueDates && !table.dueDates->empty();
}

} // namespace

ScheduleTable scheduleTable(const ScheduleReport& report)
{
    return {report.schedule, &report.dueDates};
}

QStringList scheduleHeader(const ScheduleTable& table)
{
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
    return static_cast<qsizetype>(table.schedule.rows.size()) + 1;
}

bool isTotalsLine(const ScheduleTable& table, qsizetype line)
{
    return line == static_cast<qsizetype>(table.schedule.rows.size());
}

QString cellText(const ScheduleTable& table, qsizetype line, int column)
{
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
