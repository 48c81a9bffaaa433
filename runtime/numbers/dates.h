#pragma once

#include <QDate>
#include <QString>
#include <chrono>
#include <optional>

// The date grammar of every date the programs read or write: text code, on Qt Core alone.
namespace runtime {

// What a date box's text is, read as a Greek reader writes a date: day, month and four-digit year in
// that order, each part with optional leading zeros, parted by '/', '.' or '-' (the same sign twice):
// 1/3/2024, 01.03.2024, 1-3-2024; blanks around it are allowed. A date that does not exist (31/04/2025,
// 29/02/2023, 0/1/2024, 1/13/2024) is refused as such, never moved to a neighbour; so is a year outside
// the span of the run time's dates, firstDate to lastDate (runtime/limits.h). Only the Latin digits are
// digits.
enum class DateProblem {
    None,
    Empty,      // nothing but blanks: no date, where a date may be left out
    NotADate,   // not day/month/year with a four-digit year (1/1/24 among them)
    NoSuchDate, // the parts name no day of the calendar
    OutOfSpan,  // a year before firstDate's or after lastDate's
};

struct DateReading {
    std::optional<std::chrono::year_month_day> date; // set when there is no problem
    DateProblem problem;
};

DateReading readDate(const QString& text);

// A date as the box writes it: 01/03/2024.
QString dateText(std::chrono::year_month_day date);

// The same day as Qt's calendar widgets hold it, and back.
QDate qDate(std::chrono::year_month_day date);
std::chrono::year_month_day chronoDate(QDate date);

} // namespace runtime
