// The rate table's lines: the rows they hold, one fault for each line that holds none, and a row written
// back as it was read.

#include "runtime/finance/default_interest_rates.h"
#include "runtime/finance/tests/date_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using finance::DefaultRateRow;
using finance::RateRowFault;
using finance::tests::date;

} // namespace

// Test failures show a row as its line, and a fault with the line it names.
namespace finance {

void PrintTo(const RateLineFault& fault, std::ostream* out)
{
    *out << "line " << fault.line << ": fault " << static_cast<int>(fault.fault);
}

void PrintTo(const DefaultRateRow& row, std::ostream* out)
{
    *out << rateLine(row);
}

} // namespace finance

namespace {

TEST(DefaultInterestRates, ReadsTheRowsAndNamesEveryLineThatHoldsNone)
{
    const std::vector<std::string> lines = {
        "\xEF\xBB\xBF"
        "14/12/2011;6,75;8,75;Τράπεζα της Ελλάδος\r",
        "",
        "  11/07/2012 ; 6,5 ; 8,5 ; πηγή; με ερωτηματικό  ",
        "08/05/2013;6,00;8,00",         // a field missing
        "08/05/2013;6.00;8,00;source",  // a decimal point
        "08/05/2013;6,001;8,00;source", // three decimals
        "08/05/2013;-6;8;source",       // a sign
        "8/5/2013;6;8;source",          // a short date
        "31/04/2013;6;8;source",        // no such day
        "01/01/2200;6;8;source",        // beyond the span
        "08/05/2013;6;100,01;source",   // above 100 %
        "08/05/2013;8;8;source",        // default not above
        "11/07/2012;6;8;source",        // the date of the row before
        "   \t",
        "13/11/2013;0;100;", // read after the bad lines, with no source
    };
    const finance::RateLines read = finance::readRateLines(lines, {});
    const std::vector<DefaultRateRow> rows = {
        {date("14/12/2011"), 675, 875, "Τράπεζα της Ελλάδος"},
        {date("11/07/2012"), 650, 850, "πηγή; με ερωτηματικό"},
        {date("13/11/2013"), 0, 10000, ""},
    };
    EXPECT_EQ(read.rows, rows);
    using enum RateRowFault;
    const std::vector<finance::RateLineFault> faults = {
        {4, Format},     {5, Format},      {6, Format},          {7, Format},           {8, Format},
        {9, NoSuchDate}, {10, NoSuchDate}, {11, RateOutOfRange}, {12, DefaultNotAbove}, {13, NotAfterLastRow},
    };
    EXPECT_EQ(read.faults, faults);
}

// A user's rows come after the shipped table's: the first must start after its last.
TEST(DefaultInterestRates, AUsersRowsStartAfterTheRowsInForce)
{
    const std::vector<DefaultRateRow> shipped = {{date("11/06/2025"), 740, 940, "Τράπεζα της Ελλάδος"}};
    const std::vector<std::string> lines = {"11/06/2025;7,15;9,15;mine", "10/09/2025;7,15;9,15;mine"};
    const finance::RateLines read = finance::readRateLines(lines, shipped);
    EXPECT_EQ(read.rows, (std::vector<DefaultRateRow>{{date("10/09/2025"), 715, 915, "mine"}}));
    EXPECT_EQ(read.faults, (std::vector<finance::RateLineFault>{{1, RateRowFault::NotAfterLastRow}}));

    EXPECT_EQ(finance::faultOf({date("01/01/2026"), 715, 915, "ΕΚΤ"}, shipped), std::nullopt);
    EXPECT_EQ(finance::faultOf({date("01/01/2026"), 715, 915, "two\nlines"}, shipped),
              RateRowFault::SourceLineBreak);
    EXPECT_EQ(finance::faultOf({date("29/02/2025"), 715, 915, ""}, {}), RateRowFault::NoSuchDate);
}

TEST(DefaultInterestRates, ARowIsWrittenAsItIsRead)
{
    const DefaultRateRow row{date("05/02/2025"), 815, 1015, "ΕΚΤ + 5 / + 7"};
    EXPECT_EQ(finance::rateLine(row), "05/02/2025;8,15;10,15;ΕΚΤ + 5 / + 7");
    EXPECT_EQ(finance::rateLine({date("01/01/2026"), 5, 10000, ""}), "01/01/2026;0,05;100,00;");
    EXPECT_EQ(finance::readRateLines(std::vector{finance::rateLine(row)}, {}).rows,
              std::vector<DefaultRateRow>{row});
}

} // namespace
