// The statutory rate table's rows: reading their lines, the checks a row must pass, and writing one.

#include "runtime/finance/default_interest_rates.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace finance {

namespace {

// In hundredths of a percent, as the rows hold their rates: 100.00 %.
constexpr int highestRate = 100 * 100;

std::string_view trimmed(std::string_view text)
{
    // A carriage return is not a blank here, so readRateLines has to take it off before a line is
    // split into fields.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool allDigits(std::string_view text)
{
    // Signs and inner spaces are refused too; from_chars alone would take a leading minus, and
    // would stop quietly at the first character that is not a digit.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A whole number of decimal digits, at most nine of them; none for any other text.
std::optional<int> digits(std::string_view text)
{
    int value = 0;
    // Nine digits reach 999,999,999 at most, which fits an int, so the result of from_chars needs
    // no check.
    if (!allDigits(text) || text.size() > 9) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// dd/mm/yyyy, as written; a date that does not exist is still a date of this format.
std::optional<Date> dateOf(std::string_view text)
{
    // The separators have fixed places, so 1/3/2016 is refused. 31/04/2016 passes, and faultOf
    // then reports it as NoSuchDate rather than as a fault of format.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') {
        return std::nullopt;
    }
    const auto day = digits(text.substr(0, 2));
    const auto month = digits(text.substr(3, 2));
    const auto year = digits(text.substr(6, 4));
    if (!day || !month || !year) {
        return std::nullopt;
    }
    return Date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                std::chrono::day{static_cast<unsigned>(*day)}};
}

// Digits with a decimal comma and at most two decimals, in hundredths: "6,75" is 675, "7" is 700.
std::optional<int> rateOf(std::string_view text)
{
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view decimals = comma == std::string_view::npos ? "" : text.substr(comma + 1);
    // Three whole digits let 999,99 through as a format, leaving the range to faultOf. A comma
    // with nothing after it is refused here, and one with nothing before it by digits, which takes
    // no empty text.
    if (whole.size() > 3 || (comma != std::string_view::npos && (decimals.empty() || decimals.size() > 2))) {
        return std::nullopt;
    }
    const auto units = digits(whole);
    const auto hundredths = decimals.empty() ? std::optional(0) : digits(decimals);
    if (!units || !hundredths) {
        return std::nullopt;
    }
    // A single decimal stands for tenths: "6,5" is 600 + 5 × 10 = 650, while "6,05" is 605.
    return *units * 100 + *hundredths * (decimals.size() == 1 ? 10 : 1);
}

// The row a line writes, none when it is not of the format; the checks a row must pass come after.
std::optional<DefaultRateRow> rowOf(std::string_view line)
{
    const std::size_t first = line.find(';');
    // A missing separator is passed on as npos instead of searched past: npos + 1 wraps to 0, and
    // the search would find the first semicolon again.
    const std::size_t second = first == std::string_view::npos ? first : line.find(';', first + 1);
    const std::size_t third = second == std::string_view::npos ? second : line.find(';', second + 1);
    if (third == std::string_view::npos) {
        return std::nullopt;
    }
    const auto from = dateOf(trimmed(line.substr(0, first)));
    const auto contractual = rateOf(trimmed(line.substr(first + 1, second - first - 1)));
    const auto onDefault = rateOf(trimmed(line.substr(second + 1, third - second - 1)));
    if (!from || !contractual || !onDefault) {
        return std::nullopt;
    }
    // The source is all that follows the third semicolon, so it may hold semicolons itself.
    return DefaultRateRow{*from, *contractual, *onDefault, std::string(trimmed(line.substr(third + 1)))};
}

} // namespace

// Only the first fault found is told, in the order of the checks. The new row is compared with the
// last one in force alone, which relies on inForce being in ascending order of date.
std::optional<RateRowFault> faultOf(const DefaultRateRow& row, std::span<const DefaultRateRow> inForce)
{
    if (!isSupportedDate(row.from)) {
        return RateRowFault::NoSuchDate;
    }
    if (row.contractual < 0 || row.onDefault < 0 || row.contractual > highestRate ||
        row.onDefault > highestRate) {
        return RateRowFault::RateOutOfRange;
    }
    if (row.onDefault <= row.contractual) {
        return RateRowFault::DefaultNotAbove;
    }
    if (!inForce.empty() && row.from <= inForce.back().from) {
        return RateRowFault::NotAfterLastRow;
    }
    // A row is written as one line, so a break in its source would split it in two when read back.
    if (row.source.find_first_of("\r\n") != std::string::npos) {
        return RateRowFault::SourceLineBreak;
    }
    return std::nullopt;
}

RateLines readRateLines(std::span<const std::string> lines, std::span<const DefaultRateRow> inForce)
{
    // Accepted rows join this copy, so each line is checked against the table and the good lines
    // before it. A faulty row stays out and does not affect the lines after it.
    std::vector<DefaultRateRow> checked(inForce.begin(), inForce.end());
    RateLines read;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string_view line = lines[k];
        // A UTF-8 byte order mark can only open the text; left in place, it would make the first
        // date longer than ten characters.
        if (k == 0 && line.starts_with("\xEF\xBB\xBF")) {
            line.remove_prefix(3);
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (trimmed(line).empty()) {
            continue;
        }
        std::optional<DefaultRateRow> row = rowOf(line);
        const std::optional<RateRowFault> fault = row ? faultOf(*row, checked) : RateRowFault::Format;
        if (fault) {
            // Lines are numbered from 1 and skipped blank ones count, so the number matches the
            // line's place in the input.
            read.faults.push_back({static_cast<int>(k) + 1, *fault});
            continue;
        }
        // The copy has to be made before the row is moved from.
        checked.push_back(*row);
        read.rows.push_back(std::move(*row));
    }
    return read;
}

// Writes the form rowOf reads, always with two decimals: 605 becomes "6,05". The source is
// appended outside the buffer, so its length has no limit here, and the fields before it take
// under 30 characters for a row that passes faultOf.
std::string rateLine(const DefaultRateRow& row)
{
    char written[64];
    std::snprintf(written, sizeof written, "%02u/%02u/%04d;%d,%02d;%d,%02d;", unsigned{row.from.day()},
                  unsigned{row.from.month()}, int{row.from.year()}, row.contractual / 100,
                  row.contractual % 100, row.onDefault / 100, row.onDefault % 100);
    return written + row.source;
}

} // namespace finance
