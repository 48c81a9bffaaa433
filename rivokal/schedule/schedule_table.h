#pragma once

#include "runtime/finance/calendar.h"
#include "runtime/finance/schedule.h"
#include "runtime/finance/schedule_dates.h"

#include <QString>
#include <QStringList>
#include <vector>

// The table of a schedule as the window, the CSV file and the pages show it: a column per figure, one
// line per row and, below the last, the line of the totals.
namespace rivokal {

// A schedule's rows and, when the loan has them, their due dates, which stand in a column "Ημερομηνία"
// after "Α/Α"; or, given its years, a line per year instead.
struct ScheduleTable {
    const finance::Schedule& schedule;
    const std::vector<finance::Date>* dueDates = nullptr;    // none or empty: no column of dates
    const std::vector<finance::YearTotals>* years = nullptr; // set: a line per year
    bool calendarYears = false;                              // the years are calendar years, not loan years
};

struct ScheduleReport;

// The table of the report as its view shows it: its rows with prepayments, dated when the loan has a
// disbursement date, or its years.
ScheduleTable scheduleTable(const ScheduleReport& report);

// The captions of the columns the table shows, from the one table of the schedule's columns: a row's
// period, due date, opening balance, instalment, interest, principal, prepayment and closing balance, or
// a year's number, count of instalments, sums and closing balance.
QStringList scheduleHeader(const ScheduleTable& table);
int tableColumns(const ScheduleTable& table);

// The lines of the table: one per row, then the totals.
qsizetype tableLines(const ScheduleTable& table);
bool isTotalsLine(const ScheduleTable& table, qsizetype line);

// The text of one cell: the period as a whole number, the date as day/month/year, money in the locale's
// "fixed" text; the totals line reads "Σύνολο" and leaves the dates and balances empty.
QString cellText(const ScheduleTable& table, qsizetype line, int column);

// The cells of one line.
QStringList lineTexts(const ScheduleTable& table, qsizetype line);

} // namespace rivokal
