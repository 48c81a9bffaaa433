/*
 * Exercises the average rate window together with the questions it asks. Answers are queued in the
 * scripted dialogs, a click consumes them, and the tests then compare the whole window state
 * (years, heading, lines, result) as well as the sequence of boxes shown. Tests that expect
 * nothing to change first make a successful calculation, so that there is a heading, a list and a
 * result that could be lost.
 */
#include "rivokal/calc/form4.h"
#include "rivokal/testing/calculator_test.h"

#include <QAccessible>
#include <gtest/gtest.h>

using rivokal::testing::failed;
using rivokal::testing::refused;
using runtime::MessageStyle;
using runtime::testing::Box;
using runtime::testing::input;
using runtime::testing::message;

namespace {

const QString prefix = QStringLiteral("Το μέσο επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString header = QStringLiteral("Έτος        Επιτόκιο");
const QString title = QStringLiteral("Εισαγωγή Στοιχείου");

// Builds the box expected for one year's question; years count from 1, as the list lines do.
Box askedFor(int year)
{
    return input(QStringLiteral("Δώστε το επιτόκιο για το %1ο έτος").arg(year), title);
}

using rivokal::testing::ListWindowText;

class AverageRate : public rivokal::testing::ListWindowTest<rivokal::Form4> {};

TEST_F(AverageRate, ListsTheRatesAndShowsTheRateThatCompoundsToTheSameProduct)
{
    // The last two rows trace as 1.05 x 1.15 = 1.2075, root 1.0989, and 1.025 x 1.1 = 1.1275, root
    // 1.0618. The last also shows that answers are listed as numbers and not as typed: " 2,5 "
    // becomes 2.5 and 1e1 becomes 10.
    const std::vector<std::tuple<QString, QStringList, QStringList, QString>> cases = {
        {"1", {"8"}, {"1.\t8"}, "8.00%"},
        {"2", {"10", "10"}, {"1.\t10", "2.\t10"}, "10.00%"},
        {"3", {"0", "0", "0"}, {"1.\t0", "2.\t0", "3.\t0"}, "0.00%"},
        {"2", {"5", "15"}, {"1.\t5", "2.\t15"}, "9.89%"},
        {"2", {" 2,5 ", "1e1"}, {"1.\t2.5", "2.\t10"}, "6.18%"},
    };
    for (const auto& [years, answers, lines, average] : cases) {
        dialogs.forget();
        EXPECT_EQ(calculate({years}, answers), (ListWindowText{{years}, header, lines, prefix + average}));
        // One question per listed line, in year order and with no other box between them.
        std::vector<Box> asked;
        for (int year = 1; year <= static_cast<int>(lines.size()); ++year) {
            asked.push_back(askedFor(year));
        }
        EXPECT_EQ(dialogs.boxes(), asked);
    }
}

// The list is named by what it holds; the result takes the focus, as in every calculator window.
TEST_F(AverageRate, TheListIsNamedAndTheResultTakesTheFocus)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.findChild<runtime::ListBox*>("List1"))
                  ->text(QAccessible::Name),
              "Επιτόκια ανά έτος");
    window.show();
    calculate({"1"}, {"10"});
    EXPECT_EQ(window.focusWidget(), window.findChild<QLabel*>("Label2"));
}

TEST_F(AverageRate, ANegativeRateIsRefusedAndTheSameYearAskedAgain)
{
    // Three answers serve two years: -3 is refused for year 2, and 15 then takes its place.
    EXPECT_EQ(calculate({"2"}, {"5", "-3", "15"}),
              (ListWindowText{{"2"}, header, {"1.\t5", "2.\t15"}, prefix + "9.89%"}));
    EXPECT_EQ(dialogs.boxes(), (std::vector{askedFor(1), askedFor(2),
                                            message("Το επιτόκιο θα πρέπει να είναι θετικός αριθμός",
                                                    MessageStyle::Plain, "Λανθασμένη Εισαγωγή Στοιχείου"),
                                            askedFor(2)}));
}

TEST_F(AverageRate, AnAnswerThatIsNoNumberIsRefusedAndAskedAgain)
{
    // The empty answer and 8% both fail as numbers, so year 1 is asked three times before 8 is
    // accepted.
    EXPECT_EQ(calculate({"1"}, {"", "8%", "8"}),
              (ListWindowText{{"1"}, header, {"1.\t8"}, prefix + "8.00%"}));
    const Box notANumber = refused("Πρέπει να εισάγετε αριθμητική ποσότητα");
    EXPECT_EQ(dialogs.boxes(), (std::vector{askedFor(1), notANumber, askedFor(1), notANumber, askedFor(1)}));
}

TEST_F(AverageRate, CancelAbandonsTheClickWithTheWindowAsItWas)
{
    const ListWindowText before = calculate({"2"}, {"10", "10"});
    dialogs.forget();
    // Year 1 is answered and year 2 cancelled; the 7 already given must not show up in the list.
    dialogs.answer("7").cancel();
    rivokal::testing::calculate(window, {"3"}, "Label2");
    // Just the years box differs from before, because the 3 was typed into it ahead of the click.
    EXPECT_EQ(shown(), (ListWindowText{{"3"}, before.heading, before.lines, before.result}));
    EXPECT_EQ(dialogs.boxes(), (std::vector{askedFor(1), askedFor(2)}));
}

// Two thousand million years are asked one by one: nothing is set aside for the answers to come.
TEST_F(AverageRate, AHugeCountAsksAtOnceAndTheUsersCancelEndsIt)
{
    // 2e9 is below the 32-bit limit of 2147483647, so it gets as far as the questions, unlike the
    // 3e9 tried further down.
    dialogs.answer("5").cancel();
    EXPECT_EQ(calculate({"2e9"}), (ListWindowText{{"2e9"}, "", {}, ""}));
    EXPECT_EQ(dialogs.boxes(), (std::vector{askedFor(1), askedFor(2)}));
}

// The years box, the list and the result are emptied after the check's message; the header stays.
TEST_F(AverageRate, ARefusedCountShowsOneMessageAndEmptiesTheWindowButTheHeader)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"2.5", "Ο αριθμός πρέπει να είναι ακέραιος"},
        {"-1", "Ο αριθμός πρέπει να είναι θετικός"},
        {"δύο", "Πρέπει να εισάγετε αριθμητική ποσότητα"},
    };
    for (const auto& [years, why] : cases) {
        // Each round fills the window again, since the refusal before it emptied the list and the
        // result that this round needs to see cleared.
        calculate({"1"}, {"8"});
        dialogs.forget();
        EXPECT_EQ(calculate({years}), (ListWindowText{{""}, header, {}, ""}));
        EXPECT_EQ(dialogs.boxes(), (std::vector{refused(why)}));
    }
}

TEST_F(AverageRate, NoAverageShowsTheErrorBoxWithTheWindowAsItWas)
{
    // The three cases fail at different points: no years leaves no root to take, two rates of
    // 1e300 multiply to about 1e596, beyond a double, and 3e9 does not fit a 32-bit count.
    const std::vector<std::tuple<QString, QStringList, QString>> cases = {
        {"0", {}, "Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε"},
        {"2", {"1e300", "1e300"}, "Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί"},
        {"3e9", {}, "Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί"},
    };
    const ListWindowText before = calculate({"2"}, {"10", "10"});
    for (const auto& [years, answers, why] : cases) {
        dialogs.forget();
        EXPECT_EQ(calculate({years}, answers),
                  (ListWindowText{{years}, before.heading, before.lines, before.result}));
        // The second case also asks for its two rates, so the messages alone are compared here and
        // not all the boxes.
        EXPECT_EQ(dialogs.messages(), (std::vector{failed(why)}));
    }
}

} // namespace
