#pragma once

#include "runtime/finance/schedule.h"

#include <QString>
#include <QStringList>

// The table of a schedule as the window, the CSV file and the pages show it: seven columns, one line
// per row and, below the last, the line of the totals.
namespace rivokal {

inline constexpr int scheduleColumns = 7;

// "Α/Α", "Υπόλοιπο αρχής", "Δόση", "Τόκος", "Χρεολύσιο", "Προπληρωμή", "Υπόλοιπο τέλους".
const QStringList& scheduleHeader();

// The lines of the table: one per row, then the totals.
qsizetype tableLines(const finance::Schedule& schedule);
bool isTotalsLine(const finance::Schedule& schedule, qsizetype line);

// The text of one cell: the period as a whole number, money in the locale's "fixed" text; the totals
// line reads "Σύνολο" and leaves the balances empty.
QString cellText(const finance::Schedule& schedule, qsizetype line, int column);

// The cells of one line.
QStringList lineTexts(const finance::Schedule& schedule, qsizetype line);

} // namespace rivokal
