/*
 * Turns typed dates into calendar dates and back into text: readDate tests the text in stages
 * (blank, pattern, year span, calendar), so that the first stage to fail names the problem, and
 * dateText formats through qDate.
 */
#include "runtime/numbers/dates.h"

#include "runtime/limits.h"

#include <QDate>
#include <QRegularExpression>

namespace runtime {

using namespace std::chrono;

QDate qDate(year_month_day date)
{
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()})};
}

year_month_day chronoDate(QDate date)
{
    return {year{date.year()}, month{static_cast<unsigned>(date.month())},
            day{static_cast<unsigned>(date.day())}};
}

DateReading readDate(const QString& text)
{
    static const QRegularExpression parts(
        QStringLiteral(R"(^\s*([0-9]{1,2})([/.-])([0-9]{1,2})\2([0-9]{4})\s*$)"));
    if (text.trimmed().isEmpty()) {
        return {std::nullopt, DateProblem::Empty};
    }
    const QRegularExpressionMatch match = parts.match(text);
    if (!match.hasMatch()) {
        return {std::nullopt, DateProblem::NotADate};
    }
    // The pattern has already held the year to four digits, so toInt cannot overflow. The span is
    // tested before the calendar, so 31/04/1800 is OutOfSpan and not NoSuchDate.
    const int y = match.captured(4).toInt();
    if (y < int{firstDate.year()} || y > int{lastDate.year()}) {
        return {std::nullopt, DateProblem::OutOfSpan};
    }
    const year_month_day date{year{y}, month{match.captured(3).toUInt()}, day{match.captured(1).toUInt()}};
    if (!date.ok()) {
        return {std::nullopt, DateProblem::NoSuchDate};
    }
    return {date, DateProblem::None};
}

QString dateText(year_month_day date)
{
    return qDate(date).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace runtime
