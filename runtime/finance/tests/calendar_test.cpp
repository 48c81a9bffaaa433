// Calendar dates: which ones the run time takes, and months added at the ends of months.

#include "runtime/finance/calendar.h"
#include "runtime/finance/tests/date_text.h"

#include <gtest/gtest.h>

namespace {

using finance::tests::date;
using finance::tests::text;

// Checks which dates count as supported and how adding months treats the ends of months, each from
// a table of day/month/year text. The date() helper builds whatever the text says without checking
// it, so impossible days such as 31/4 reach the code under test. Results of month arithmetic are
// compared as text, so a failure shows a readable date.
TEST(Calendar, SupportedDatesExistAndLieFrom1900To2199)
{
    struct Case {
        const char* date;
        bool supported;
    };
    // The range is tried on both sides of each end. 1900 is no leap year, being a century not
    // divisible by 400, while 2000 is.
    const Case cases[] = {
        {"1/1/1900", true},   {"31/12/1899", false}, {"31/12/2199", true}, {"1/1/2200", false},
        {"29/2/2024", true},  {"29/2/2023", false},  {"29/2/1900", false}, {"29/2/2000", true},
        {"31/4/2025", false}, {"0/1/2024", false},   {"1/13/2024", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(finance::isSupportedDate(date(c.date)), c.supported) << c.date;
    }
}

TEST(Calendar, AddingMonthsKeepsTheDayOrTakesTheMonthsLast)
{
    struct Case {
        const char* from;
        int months;
        const char* expected;
    };
    // From 30/04 one month leads to 30/05, not 31/05: a month's last day is not carried over as
    // such. 29/02/2024 becomes 28/02 after 12 months but is 29/02 again after 48, in the next leap
    // year.
    const Case cases[] = {
        {"31/01/2024", 1, "29/02/2024"},  {"31/01/2024", 2, "31/03/2024"},   {"31/01/2024", 3, "30/04/2024"},
        {"31/01/2024", 13, "28/02/2025"}, {"31/01/2024", 360, "31/01/2054"}, {"30/04/2025", 1, "30/05/2025"},
        {"31/01/2025", 3, "30/04/2025"},  {"31/01/2025", 120, "31/01/2035"}, {"29/02/2024", 12, "28/02/2025"},
        {"29/02/2024", 48, "29/02/2028"}, {"31/03/2024", -1, "29/02/2024"},  {"15/03/2025", 0, "15/03/2025"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(finance::addMonths(date(c.from), c.months)), c.expected)
            << c.from << " + " << c.months;
    }
}

} // namespace
