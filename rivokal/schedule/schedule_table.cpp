#include "rivokal/schedule/schedule_table.h"

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/window/money_text.h"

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

} // namespace

const QStringList& scheduleHeader()
{
    static const QStringList header{"Α/Α",       "Υπόλοιπο αρχής", "Δόση",           "Τόκος",
                                    "Χρεολύσιο", "Προπληρωμή",     "Υπόλοιπο τέλους"};
    return header;
}

qsizetype tableLines(const finance::Schedule& schedule)
{
    return static_cast<qsizetype>(schedule.rows.size()) + 1;
}

bool isTotalsLine(const finance::Schedule& schedule, qsizetype line)
{
    return line == static_cast<qsizetype>(schedule.rows.size());
}

QString cellText(const finance::Schedule& schedule, qsizetype line, int column)
{
    if (isTotalsLine(schedule, line)) {
        return totalsCell(schedule.totals, column);
    }
    return rowCell(schedule.rows.at(static_cast<std::size_t>(line)), column);
}

QStringList lineTexts(const finance::Schedule& schedule, qsizetype line)
{
    QStringList cells;
    for (int column = 0; column < scheduleColumns; ++column) {
        cells << cellText(schedule, line, column);
    }
    return cells;
}

} // namespace rivokal
