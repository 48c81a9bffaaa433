/*
 * Tests the net present value window through scripted answers to its payment prompts. After each
 * click the texts of the boxes, the heading, the list and the result are compared as one value,
 * and the recorded dialogs show what was asked and in which order. Most tests first make a
 * successful calculation, so that they can tell a window left alone from one that was emptied.
 */
#include "rivokal/annuity/form12.h"
#include "rivokal/testing/calculator_test.h"

#include <gtest/gtest.h>

using rivokal::testing::failed;
using rivokal::testing::refused;
using runtime::testing::Box;
using runtime::testing::input;
using runtime::testing::message;

namespace {

const QString prefix =
    QStringLiteral("Η καθαρή παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ");

// The prompt for one payment, counted from 1: askedFor(2) expects the text with «2η». The window
// joins the same sentence from two halves around the number.
Box askedFor(int payment)
{
    return input(
        QStringLiteral("Δώστε την %1η πληρωμή. Θετικός αριθμός για εκροή. Αρνητικός για εισροή").arg(payment),
        QStringLiteral("Εισαγωγή Στοιχείου"));
}

using rivokal::testing::ListWindowText;

class NetPresentValue : public rivokal::testing::ListWindowTest<rivokal::Form12> {};

// Each calculation replaces the list and the result; the heading never changes.
TEST_F(NetPresentValue, ListsThePaymentsAndShowsTheirValueNow)
{
    // The third case mixes signs: -909.09 + 413.22 + 525.92 = 30.05. The fourth types decimal
    // commas and an exponent: the list shows 0,5 as 0.5 and 1e3 as 1000, while the boxes keep the
    // text as typed.
    const std::vector<std::tuple<QString, QString, QStringList, QStringList, QString>> cases = {
        {"2", "10", {"100", "100"}, {"1.\t100", "2.\t100"}, "173.55"},
        {"1", "0", {"50"}, {"1.\t50"}, "50.00"},
        {"3", "10", {"-1000", "500", "700"}, {"1.\t-1000", "2.\t500", "3.\t700"}, "30.05"},
        {"2", "2,5", {"0,5", "1e3"}, {"1.\t0.5", "2.\t1000"}, "952.30"},
    };
    for (const auto& [payments, rate, answers, lines, value] : cases) {
        dialogs.forget();
        EXPECT_EQ(calculate({payments, rate}, answers),
                  (ListWindowText{{payments, rate}, "Πληρωμές", lines, prefix + value}));
        // Exactly one prompt is expected for each payment, in order, and no other dialog.
        std::vector<Box> asked;
        for (int payment = 1; payment <= static_cast<int>(answers.size()); ++payment) {
            asked.push_back(askedFor(payment));
        }
        EXPECT_EQ(dialogs.boxes(), asked);
    }
}

// The refused answer does not use up a payment: the same number is asked for again, and the list
// holds just the accepted 50.
TEST_F(NetPresentValue, AnAnswerThatIsNoNumberIsRefusedAndAskedAgain)
{
    EXPECT_EQ(calculate({"1", "0"}, {"πενήντα", "50"}),
              (ListWindowText{{"1", "0"}, "Πληρωμές", {"1.\t50"}, prefix + "50.00"}));
    EXPECT_EQ(dialogs.boxes(),
              (std::vector{askedFor(1), refused("Πρέπει να εισάγετε αριθμητική ποσότητα"), askedFor(1)}));
}

TEST_F(NetPresentValue, CancelAbandonsTheClickWithTheWindowAsItWas)
{
    const ListWindowText before = calculate({"2", "10"}, {"100", "100"});
    dialogs.forget();
    // The first payment is answered and the second cancelled, so an accepted answer is at hand
    // when the click is abandoned. It must not reach the list.
    dialogs.answer("5").cancel();
    rivokal::testing::calculate(window, {"3", "5"}, "Label2");
    // The boxes show the new texts, since typing them is not part of the click; the rest is still
    // that of the first calculation.
    EXPECT_EQ(shown(), (ListWindowText{{"3", "5"}, before.heading, before.lines, before.result}));
    EXPECT_EQ(dialogs.boxes(), (std::vector{askedFor(1), askedFor(2)}));
}

// A refused count ends the click with its message alone; a refused rate empties the window.
TEST_F(NetPresentValue, ARefusedTextShowsOneMessageAndTheRateEmptiesTheWindow)
{
    // The flag tells whether the window ends up empty. The case of -2 and x has two bad texts, and
    // only the count's message is expected, because the rate is not checked after a refused count.
    const std::vector<std::tuple<QString, QString, QString, bool>> cases = {
        {"2.5", "10", "Ο αριθμός πρέπει να είναι ακέραιος", false},
        {"-2", "x", "Ο αριθμός πρέπει να είναι θετικός", false},
        {"", "10", "Πρέπει να εισάγετε αριθμητική ποσότητα", false},
        {"2", "δέκα", "Πρέπει να εισάγετε αριθμητική ποσότητα", true},
        {"2", "-10", "Ο αριθμός πρέπει να είναι θετικός", true},
    };
    for (const auto& [payments, rate, why, emptied] : cases) {
        // Fills the window again for each case, as a refused rate has emptied it for the next one.
        const ListWindowText before = calculate({"2", "10"}, {"100", "100"});
        dialogs.forget();
        const ListWindowText kept{{payments, rate}, before.heading, before.lines, before.result};
        const ListWindowText empty{{"", ""}, "Πληρωμές", {}, ""};
        EXPECT_EQ(calculate({payments, rate}), emptied ? empty : kept);
        EXPECT_EQ(dialogs.boxes(), (std::vector{refused(why)}));
    }
}

// No payments, or more than a 16-bit count holds, are refused before the first payment is asked.
TEST_F(NetPresentValue, ACountThatCannotBeServedShowsTheErrorBoxBeforeAnyPrompt)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"0", "Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε"},
        {"32767", "Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί"},
        {"1e9", "Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί"},
    };
    const ListWindowText before = calculate({"2", "10"}, {"100", "100"});
    for (const auto& [payments, why] : cases) {
        dialogs.forget();
        EXPECT_EQ(calculate({payments, "10"}),
                  (ListWindowText{{payments, "10"}, before.heading, before.lines, before.result}));
        EXPECT_EQ(dialogs.boxes(), (std::vector{failed(why)}));
    }
    // The largest count served: its first prompt appears, and the Cancel saves answering the other
    // 32765.
    dialogs.forget();
    dialogs.cancel();
    calculate({"32766", "10"});
    EXPECT_EQ(dialogs.boxes(), (std::vector{askedFor(1)}));
}

TEST_F(NetPresentValue, AValueBeyondRangeShowsTheErrorBoxWithTheWindowAsItWas)
{
    const ListWindowText before = calculate({"2", "10"}, {"100", "100"});
    dialogs.forget();
    // At rate 0 nothing is discounted, so the sum is 2e308, above the largest double of about
    // 1.8e308, although each payment fits by itself.
    EXPECT_EQ(calculate({"2", "0"}, {"1e308", "1e308"}),
              (ListWindowText{{"2", "0"}, before.heading, before.lines, before.result}));
    // Compares the messages alone, because the two payment prompts come before the failure.
    EXPECT_EQ(dialogs.messages(),
              (std::vector{failed("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί")}));
}

} // namespace
