/*
 * Runs CheckNumber over a table of texts and compares three outcomes for each: the returned
 * verdict, the number left in the caller's variable and the message boxes shown. A new case needs
 * just one more row in the table at the end.
 */
#include "rivokal/testing/calculator_test.h"
#include "rivokal/window/check_number.h"
#include "runtime/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

using runtime::testing::Box;
using runtime::testing::ScriptedDialogs;

namespace {

// The messages are written out again here instead of being shared with the code under test, so a
// change of wording there fails these tests.
const char* const notANumber = "Πρέπει να εισάγετε αριθμητική ποσότητα";
const char* const notWhole = "Ο αριθμός πρέπει να είναι ακέραιος";
const char* const negative = "Ο αριθμός πρέπει να είναι θετικός";

struct CheckCase {
    QString text;
    bool decimalNumber;
    const char* refusal; // nullptr: accepted
    double n;            // after the check; 99 is the caller's value, left untouched

    // GoogleTest finds this function by its name and uses it to describe a failing case. The text
    // is cut to 40 characters because two of the cases are 10000 characters long.
    friend void PrintTo(const CheckCase& c, std::ostream* out)
    {
        *out << '"' << c.text.left(40).toStdString() << (c.decimalNumber ? "\" decimal" : "\" whole");
    }
};

class Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Check, AcceptsOrSaysWhyInOneBox)
{
    const CheckCase& c = GetParam();
    ScriptedDialogs dialogs;
    // 99 appears in no tested text, so finding it afterwards shows that n was not written.
    double n = 99;
    const bool check = rivokal::CheckNumber(n, c.text, c.decimalNumber, dialogs);
    EXPECT_EQ(check, c.refusal == nullptr);
    EXPECT_EQ(n, c.n);
    // The list stays empty for an accepted text, so the comparison below also proves that
    // acceptance shows no box.
    std::vector<Box> expected;
    if (c.refusal) {
        expected.push_back(rivokal::testing::refused(QString::fromUtf8(c.refusal)));
    }
    EXPECT_EQ(dialogs.boxes(), expected);
}

// The rows fix the edges of what counts as a number. A decimal comma and outer blanks are
// accepted, while a text with both a comma and a point is refused, as are a percent sign and
// hexadecimal. 1e3 is the whole number 1000, but 1e400 is beyond the range of a double and fails
// as no number, leaving 99. Refusals after the numeric test leave the parsed value, such as -5. -0
// passes because it compares equal to 0.
INSTANTIATE_TEST_SUITE_P(Texts,
                         Check,
                         ::testing::Values(CheckCase{"", true, notANumber, 99},
                                           CheckCase{"abc", true, notANumber, 99},
                                           CheckCase{"0", false, nullptr, 0},
                                           CheckCase{"0", true, nullptr, 0},
                                           CheckCase{"-5", true, negative, -5},
                                           CheckCase{"2.5", false, notWhole, 2.5},
                                           CheckCase{"2.5", true, nullptr, 2.5},
                                           CheckCase{"-2.5", false, notWhole, -2.5},
                                           CheckCase{"7", false, nullptr, 7},
                                           CheckCase{"1,5", true, nullptr, 1.5},
                                           CheckCase{" 12 ", false, nullptr, 12},
                                           CheckCase{"+3", false, nullptr, 3},
                                           CheckCase{"1e3", false, nullptr, 1000},
                                           CheckCase{"1e400", true, notANumber, 99},
                                           CheckCase{"1,000.5", true, notANumber, 99},
                                           CheckCase{"5%", true, notANumber, 99},
                                           CheckCase{"0x10", true, notANumber, 99},
                                           CheckCase{"-0", false, nullptr, 0},
                                           CheckCase{QString(10000, u'7'), true, notANumber, 99},
                                           CheckCase{QString(10000, u'x'), true, notANumber, 99}));

} // namespace
