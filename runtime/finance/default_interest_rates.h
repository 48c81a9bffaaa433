#pragma once

#include "runtime/finance/calendar.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The table of statutory rates that default interest is charged by: from each date on, the highest
// contractual rate outside banks and the default rate, with the source that set them. The shipped table
// and a user's own rows are files of one row a line, UTF-8,
//     14/12/2011;6,75;8,75;Τράπεζα της Ελλάδος
// the date as dd/mm/yyyy, each rate in percent with a decimal comma and at most two decimals, and the rest
// of the line the source. This is the files' own fixed format, as a data file writes it, not the grammar of
// what a user types into a box. Blank lines are skipped, a line may end in CR LF, and the first may start
// with a byte-order mark.
//
// A row is taken only when it holds: a date that exists in the span of the run time's dates, after the
// date of every row before it (the rows in force, then the file's own rows above it); both rates of 0 to
// 100 %, the default rate above the contractual one; a source of one line.
namespace finance {

struct DefaultRateRow {
    Date from;       // in force from this day until the next row's
    int contractual; // in hundredths of a percent: 675 is 6.75 %
    int onDefault;   // likewise
    std::string source;

    friend bool operator==(const DefaultRateRow&, const DefaultRateRow&) = default;
};

// Why a row is not taken.
enum class RateRowFault {
    Format,          // not date;rate;rate;source
    NoSuchDate,      // a date that does not exist or lies outside the span of the run time's dates
    RateOutOfRange,  // a rate above 100 %
    DefaultNotAbove, // the default rate not above the contractual one
    NotAfterLastRow, // a date not after that of the last row in force
    SourceLineBreak, // a source of more than one line
};

struct RateLineFault {
    int line; // 1 for the first
    RateRowFault fault;

    friend bool operator==(const RateLineFault&, const RateLineFault&) = default;
};

struct RateLines {
    std::vector<DefaultRateRow> rows;  // the lines that hold, in order
    std::vector<RateLineFault> faults; // one for each line that does not
};

// The fault of a row added after the rows in force, none when it may be added.
std::optional<RateRowFault> faultOf(const DefaultRateRow& row, std::span<const DefaultRateRow> inForce);

// The rows of a file's lines after the rows in force: each line that holds is a row, each that does not
// a fault naming its line, and the lines after a bad one are still read. The shipped table is read after
// no rows, a user's after the shipped table's.
RateLines readRateLines(std::span<const std::string> lines, std::span<const DefaultRateRow> inForce);

// The line of a row as the files hold it: "20/09/2023;9,75;11,75;ΕΚΤ + 5 / + 7".
std::string rateLine(const DefaultRateRow& row);

} // namespace finance
