#pragma once

#include "runtime/finance/calendar.h"
#include "runtime/finance/cents.h"
#include "runtime/finance/default_interest_rates.h"

#include <span>
#include <vector>

// Default interest on a sum owed from one day to another, piece by piece as the statutory rate changed:
// simple interest, never compounded.
//
// Conventions:
// - The days run from the first day to the last, both counted, or the last not counted.
// - The span is cut at the first day of every rate in force within it, and nowhere else: a piece that
//   crosses 31/12 stays one piece.
// - Each piece is rounded to the cent once (cents.h): capital × rate / 100 × the piece's part of a year. On
//   the calendar year that part is the sum, over the years the piece touches, of its days in the year over
//   that year's days (365 or 366); otherwise its days over 365 or over 360. The capital is taken to the cent
//   first.
// - The interest is the sum of the rounded pieces.
//
// Throws runtime::Failure:
// - InvalidOperation for a day that does not exist or lies outside the span of the run time's dates, a
//   last day before the first (or not after it when the last day is not counted), a capital that is
//   negative or not finite, a rate outside 0 to 100 %, or rates whose first days do not follow each other;
// - NoResult for no rates, or a first day before the first rate's;
// - Overflow for a capital or an interest above 100,000,000,000.00.
namespace finance {

enum class InterestYear {
    Calendar, // 365 or 366 days, as each year has them
    Days365,
    Days360,
};

// A rate in force from a day until the next one's.
struct RateInForce {
    Date from;
    double ratePercent;
};

enum class StatutoryRate {
    Default,     // «υπερημερίας»
    Contractual, // the highest contractual rate outside banks
};

// The rates of one kind of the table's rows.
std::vector<RateInForce> ratesOf(std::span<const DefaultRateRow> rows, StatutoryRate kind);

struct InterestPiece {
    Date first;
    Date last; // counted
    int days;
    double ratePercent;
    Cents interest;
};

struct DefaultInterest {
    std::vector<InterestPiece> pieces;
    int days;
    Cents interest;
    Cents amount; // the capital with its interest
};

// 2,500.00 from 01/03/2016 to 31/03/2016 at the default rates of 7.30 % and, from 16/03/2016, 7.25 %, on
// the calendar year, both days counted: 15 days, 7.48, and 16 days, 7.92: 15.40.
DefaultInterest defaultInterest(double capital,
                                Date first,
                                Date last,
                                bool lastDayCounts,
                                InterestYear year,
                                std::span<const RateInForce> rates);

} // namespace finance
