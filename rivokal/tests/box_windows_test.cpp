#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/calc/calc_windows.h"
#include "rivokal/testing/calculator_test.h"

#include <gtest/gtest.h>

using rivokal::BoxWindowRow;
using runtime::MessageStyle;
using runtime::testing::Box;
using runtime::testing::message;

namespace {

Box refused(const char* why)
{
    return message(QString::fromUtf8(why), MessageStyle::Critical, QStringLiteral("Μη επιτρεπτή τιμή"));
}

Box failed(const char* why)
{
    return message(QString::fromUtf8(why), MessageStyle::Critical, QStringLiteral("Σφάλμα υπολογισμού"));
}

const Box notANumber = refused("Πρέπει να εισάγετε αριθμητική ποσότητα");
const Box notWhole = refused("Ο αριθμός πρέπει να είναι ακέραιος");
const Box negative = refused("Ο αριθμός πρέπει να είναι θετικός");
const Box noResult = failed("Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε");
const Box tooLarge = failed("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί");

struct Click {
    const BoxWindowRow& row;
    QStringList texts;
    Box box;
};

class BoxWindows : public rivokal::testing::CalculatorTest {};

// The first refused box ends the click with its one message, the last box as much as the first; a
// calculation without a result (an overflow, no years, a financial function that finds none, a
// number of periods beyond 16 bits) shows the error box. Either way the sentence stays as it was.
TEST_F(BoxWindows, ARefusalOrAFailureShowsOneBoxAndKeepsTheSentence)
{
    const std::vector<Click> clicks = {
        {rivokal::form2, {"", "x", "-1"}, notANumber},
        {rivokal::form2, {"1000", "-5", "x"}, negative},
        {rivokal::form2, {"1000", "5", "30.5"}, notWhole},
        {rivokal::form2, {"1e200", "1e200", "1"}, tooLarge},
        {rivokal::Form3, {"", "-5", "1.5"}, notANumber},
        {rivokal::Form3, {"1000", "-5", "x"}, negative},
        {rivokal::Form3, {"1000", "10", "1.5"}, notWhole},
        {rivokal::Form3, {"1000", "100", "2000"}, tooLarge},
        {rivokal::Form5, {"1000", "1210", "2.5"}, notWhole},
        {rivokal::Form5, {"-1000", "x", "2.5"}, negative},
        {rivokal::Form5, {"1000", "", "2"}, notANumber},
        {rivokal::Form5, {"0", "1000", "2"}, noResult},
        {rivokal::Form5, {"1000", "1210", "0"}, noResult},
        {rivokal::Form6, {"10", "2.5", "0", "1000"}, notWhole},
        {rivokal::Form6, {"100", "2000", "0", "1000"}, tooLarge},
        {rivokal::Form7, {"10", "2", "1", "χίλια"}, notANumber},
        {rivokal::Form7, {"10", "2", "0", "1000"}, noResult},
        {rivokal::Form7, {"10", "2", "3", "1000"}, noResult},
        {rivokal::Form8, {"10", "300.5", "1000"}, notWhole},
        {rivokal::Form8, {"10", "50", "1000"}, noResult},
        {rivokal::Form8, {"0", "0", "1000"}, noResult},
        {rivokal::Form8, {"0", "1", "40000"}, tooLarge},
        {rivokal::Form9, {"10", "2", ""}, notANumber},
        {rivokal::Form9, {"10", "0", "1000"}, noResult},
        {rivokal::Form10, {"", "2.5", "-1"}, notANumber},
        {rivokal::Form10, {"0", "2", "1000"}, noResult},
        {rivokal::Form10, {"600", "0", "1000"}, noResult},
        {rivokal::Form11, {"-10", "x", "1", "1000"}, negative},
        {rivokal::Form11, {"10", "2", "2.5", "1000"}, noResult},
        {rivokal::Form13, {"10", "2", "-100"}, negative},
        {rivokal::Form13, {"0", "1e10", "1e300"}, tooLarge},
    };
    for (const auto& [row, texts, box] : clicks) {
        const std::string name = row.design.name.toStdString() + ' ' + texts.join(' ').toStdString();
        dialogs.forget();
        rivokal::BoxWindow window(row, policy);
        const QString kept =
            rivokal::testing::calculate(window, QStringList(texts.size(), "1"), row.resultLabel);
        ASSERT_TRUE(dialogs.boxes().empty()) << name;
        EXPECT_EQ(rivokal::testing::calculate(window, texts, row.resultLabel), kept) << name;
        EXPECT_EQ(dialogs.boxes(), std::vector{box}) << name;
    }
}

} // namespace
