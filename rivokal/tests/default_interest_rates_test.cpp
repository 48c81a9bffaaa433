// The rate table Rivokal ships beside its help: every row as the Bank of Greece and the ECB's rule set
// it, read without a fault, and the default interest the windows compute over it.

#include "runtime/finance/default_interest.h"
#include "runtime/finance/default_interest_rates.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using finance::Cents;
using finance::InterestYear;
using finance::StatutoryRate;

// Reads the file anew on each call. A file that cannot be opened gives no lines, which the row
// count in the first test catches.
std::vector<finance::DefaultRateRow> shippedRows()
{
    std::ifstream file(HELP_DIRECTORY "/epitokia_yperimerias.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    const finance::RateLines read = finance::readRateLines(lines, {});
    // A fault fails the calling test but does not stop it: the rows that were read are still
    // returned.
    EXPECT_TRUE(read.faults.empty());
    return read.rows;
}

// Takes the day first, as the table writes its dates, and turns the order round for finance::Date.
// Nothing here checks that the day exists in the month.
finance::Date date(int d, unsigned m, int y)
{
    return {std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{static_cast<unsigned>(d)}};
}

TEST(ShippedRates, AreTheRowsInForceSince2011)
{
    // The text that ends a row, its source; it is joined to the date and the two rates to make the
    // full line.
    const char* const bank = "Τράπεζα της Ελλάδος";
    const char* const rule = "ΕΚΤ + 5 / + 7";
    // clang-format off
    const std::vector<std::pair<std::string, const char*>> expected = {
        {"14/12/2011;6,75;8,75;", bank},  {"11/07/2012;6,50;8,50;", bank},  {"08/05/2013;6,00;8,00;", bank},
        {"13/11/2013;5,75;7,75;", bank},  {"11/06/2014;5,40;7,40;", bank},  {"10/09/2014;5,30;7,30;", bank},
        {"16/03/2016;5,25;7,25;", bank},  {"27/07/2022;5,75;7,75;", bank},  {"14/09/2022;6,50;8,50;", bank},
        {"02/11/2022;7,25;9,25;", bank},  {"21/12/2022;7,75;9,75;", bank},  {"08/02/2023;8,25;10,25;", bank},
        {"22/03/2023;8,75;10,75;", rule}, {"10/05/2023;9,00;11,00;", rule}, {"21/06/2023;9,25;11,25;", rule},
        {"02/08/2023;9,50;11,50;", rule}, {"20/09/2023;9,75;11,75;", rule}, {"12/06/2024;9,50;11,50;", bank},
        {"18/09/2024;8,90;10,90;", bank}, {"23/10/2024;8,65;10,65;", bank}, {"18/12/2024;8,40;10,40;", bank},
        {"05/02/2025;8,15;10,15;", bank}, {"12/03/2025;7,90;9,90;", bank},  {"23/04/2025;7,65;9,65;", bank},
        {"11/06/2025;7,40;9,40;", bank},
    };
    // clang-format on
    const std::vector<finance::DefaultRateRow> rows = shippedRows();
    // Has to stop the test, since the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The row is written back as a line, so reading and writing are checked together, down to
        // the decimal commas.
        EXPECT_EQ(finance::rateLine(rows[k]), expected[k].first + expected[k].second);
        // Rates are whole hundredths of a percent: 6,75 and 8,75 are 675 and 875, which lie 200
        // apart.
        EXPECT_EQ(rows[k].onDefault, rows[k].contractual + 200) << "the ECB's rate + 5 and + 7";
    }
}

// The capital is in euros but the interest in cents. There is one piece for each rate in force
// during the period, in order of date, and interest is the sum of the pieces after rounding.
struct Case {
    const char* name;
    double capital;
    finance::Date first;
    finance::Date last;
    StatutoryRate kind;
    InterestYear year;
    bool lastDayCounts;
    std::vector<Cents> pieces;
    int days;
    Cents interest;
};

// The first piece of the first case runs 163 days at 11.75 %: 1000.50 × 0.1175 × 163 / 366 =
// 52.36, as 2024 is a leap year; over 365 days it is 52.50. Leaving out the last day shortens only
// the last piece, from 204 days to 203. The last row of the table has no end, so it also covers
// the quarter after it.
TEST(ShippedRates, DefaultInterestPieceByPiece)
{
    using enum InterestYear;
    using enum StatutoryRate;
    // clang-format off
    const Case cases[] = {
        {"two years, default", 1000.50, date(1, 1, 2024), date(31, 12, 2025), Default, Calendar, true,
         {5236, 3081, 1043, 1630, 1396, 974, 1140, 1296, 5256}, 731, 21052},
        {"two years, contractual", 1000.50, date(1, 1, 2024), date(31, 12, 2025), Contractual, Calendar, true,
         {4344, 2545, 852, 1324, 1127, 782, 909, 1027, 4138}, 731, 17048},
        {"two years, 365 days, last day not counted", 1000.50, date(1, 1, 2024), date(31, 12, 2025), Default,
         Days365, false, {5250, 3089, 1046, 1635, 1397, 974, 1140, 1296, 5231}, 730, 21058},
        {"from March 2023", 10000, date(15, 3, 2023), date(15, 3, 2025), Default, Calendar, true,
         {1966, 14432, 12658, 12945, 15438, 85487, 30792, 10423, 16295, 13951, 9733, 1085}, 732, 225205},
        {"a quarter after the last row", 5000, date(1, 7, 2025), date(30, 9, 2025), Default, Calendar, true,
         {11847}, 92, 11847},
        {"March 2016", 2500, date(1, 3, 2016), date(31, 3, 2016), Default, Calendar, true, {748, 792}, 31, 1540},
    };
    // clang-format on
    const std::vector<finance::DefaultRateRow> rows = shippedRows();
    // The trace adds the name of the case to a failure, which would otherwise show only numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const finance::DefaultInterest found = finance::defaultInterest(
            c.capital, c.first, c.last, c.lastDayCounts, c.year, finance::ratesOf(rows, c.kind));
        // Gathered into one list, so that a missing, extra or misplaced piece fails as well as a
        // wrong sum.
        std::vector<Cents> pieces;
        for (const finance::InterestPiece& piece : found.pieces) {
            pieces.push_back(piece.interest);
        }
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(found.days, c.days);
        EXPECT_EQ(found.interest, c.interest);
    }
    // The first case once more, for the fields the table has no column for.
    const finance::DefaultInterest twoYears = finance::defaultInterest(
        1000.50, date(1, 1, 2024), date(31, 12, 2025), true, Calendar, finance::ratesOf(rows, Default));
    // Capital and interest together in cents: 100050 + 21052.
    EXPECT_EQ(twoYears.amount, 121102);
    EXPECT_EQ(twoYears.pieces.front().days, 163);
    // Here the rate is in percent, not in the hundredths the rows hold.
    EXPECT_EQ(twoYears.pieces.front().ratePercent, 11.75);
    // From 18/12/2024 to 04/02/2025 the rate stays the same, so the new year does not split the
    // piece: 14 days count over 366 and 35 over 365, which gives 13.96.
    EXPECT_EQ(twoYears.pieces[4].days, 49) << "across the new year";
    EXPECT_EQ(twoYears.pieces.back().days, 204);
    EXPECT_EQ(twoYears.pieces.back().ratePercent, 9.40);
}

} // namespace
