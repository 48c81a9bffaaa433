/*
 * Drives each annuity window as a user would: fills the boxes, presses the calculate button and
 * reads the sentence in Label5. Scripted dialogs stand in for message boxes and record them, so a
 * test can check both the sentence and exactly which boxes appeared. The cases are tables of a
 * member, its texts and the expected outcome. They cover answers, texts refused by the checks and
 * calculations that fail after the checks have passed.
 */
#include "rivokal/annuity/annuity_members.h"
#include "rivokal/annuity/annuity_window.h"
#include "rivokal/calc/tests/calculator.h"
#include "rivokal/failure_texts.h"
#include "runtime/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

using rivokal::AnnuityMember;
using runtime::MessageStyle;
using runtime::testing::message;

namespace {

// The expected sentences are spelled out here rather than read from the members, so a changed
// prefix makes a test fail.
const QString futureValue =
    QStringLiteral("Η μελλοντική αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString interest = QStringLiteral("Ο τόκος για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString periods =
    QStringLiteral("Ο αριθμός των περιόδων για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString instalment =
    QStringLiteral("Το ποσό της δόσης για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString rate = QStringLiteral("Το επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString principal =
    QStringLiteral("Η κύρια πληρωμή για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString presentValue =
    QStringLiteral("Η παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ");

// The two texts a failed calculation can show in these tests: no result exists, or the result is
// out of range.
const QString noResult = QStringLiteral("Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε");
const QString tooLarge = QStringLiteral("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί");

class AnnuityWindows : public ::testing::Test {
protected:
    QString calculate(rivokal::AnnuityWindow& window, const QStringList& texts)
    {
        return rivokal::testing::calculate(window, texts, "Label5");
    }

    // Must be declared before the policy, which is built from it, because members are initialised
    // in the order of their declaration.
    runtime::testing::ScriptedDialogs dialogs;
    runtime::FailurePolicy policy{dialogs, rivokal::failureTexts()};
};

struct Answer {
    const AnnuityMember& member;
    QStringList texts;
    QString sentence;
};

// The future values show the signs: 1000 grows to 1000 * 1.21 = 1210.00, while two payments of 100
// give -(110 + 100) = -210.00. The cases at rate 0 take the path without interest, where 1000 /
// 250 is 4 periods and 1000 / 400 = 2.5 shows as 3, so a half is rounded up there.
TEST_F(AnnuityWindows, ShowTheAnswerOfTheirFunctionAfterTheirPrefix)
{
    const std::vector<Answer> answers = {
        {rivokal::Form6, {"10", "2", "0", "1000"}, futureValue + "1210.00"},
        {rivokal::Form6, {"10", "2", "100", "0"}, futureValue + "-210.00"},
        {rivokal::Form6, {"10", "0", "0", "1000"}, futureValue + "1000.00"},
        {rivokal::Form7, {"10", "2", "1", "1000"}, interest + "100.00"},
        {rivokal::Form7, {"10", "2", "2", "1000"}, interest + "52.38"},
        {rivokal::Form8, {"10", "300", "1000"}, periods + "4"},
        {rivokal::Form8, {"0", "250", "1000"}, periods + "4"},
        {rivokal::Form8, {"0", "400", "1000"}, periods + "3"},
        {rivokal::Form9, {"10", "2", "1000"}, instalment + "576.19"},
        {rivokal::Form9, {"0", "10", "1000"}, instalment + "100.00"},
        {rivokal::Form10, {"600", "2", "1000"}, rate + "13.07%"},
        {rivokal::Form10, {"500", "2", "1000"}, rate + "0.00%"},
        {rivokal::Form11, {"10", "2", "1", "1000"}, principal + "476.19"},
        {rivokal::Form11, {"10", "2", "2", "1000"}, principal + "523.81"},
        {rivokal::Form13, {"10", "2", "100"}, presentValue + "173.55"},
        {rivokal::Form13, {"0", "3", "100"}, presentValue + "300.00"},
    };
    for (const auto& [member, texts, sentence] : answers) {
        // A new window for each case, so no sentence is left over from the case before.
        rivokal::AnnuityWindow window(member, policy);
        EXPECT_EQ(calculate(window, texts), sentence) << member.name << ' ' << texts.join(' ').toStdString();
    }
    // The dialogs are not cleared between the cases, so this one check covers the whole table.
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Serves both tables of unanswered clicks: the member, the texts typed and the message expected.
struct Refusal {
    const AnnuityMember& member;
    QStringList texts;
    QString why;
};

// The first refused box ends the click with its one message, the last box as much as the first.
TEST_F(AnnuityWindows, ARefusedTextShowsOneMessageAndKeepsTheSentence)
{
    // Form10's case has three bad boxes and Form11's has two. The message expected is that of the
    // first bad box, which shows that the checks run in box order and stop there.
    const std::vector<Refusal> refusals = {
        {rivokal::Form6, {"10", "2.5", "0", "1000"}, "Ο αριθμός πρέπει να είναι ακέραιος"},
        {rivokal::Form7, {"10", "2", "1", "χίλια"}, "Πρέπει να εισάγετε αριθμητική ποσότητα"},
        {rivokal::Form8, {"10", "300.5", "1000"}, "Ο αριθμός πρέπει να είναι ακέραιος"},
        {rivokal::Form9, {"10", "2", ""}, "Πρέπει να εισάγετε αριθμητική ποσότητα"},
        {rivokal::Form10, {"", "2.5", "-1"}, "Πρέπει να εισάγετε αριθμητική ποσότητα"},
        {rivokal::Form11, {"-10", "x", "1", "1000"}, "Ο αριθμός πρέπει να είναι θετικός"},
        {rivokal::Form13, {"10", "2", "-100"}, "Ο αριθμός πρέπει να είναι θετικός"},
    };
    for (const auto& [member, texts, why] : refusals) {
        // Drops the boxes recorded so far, since the comparison below is with the complete list.
        dialogs.forget();
        rivokal::AnnuityWindow window(member, policy);
        // Fills every box with 1 to get a real sentence first. With an empty label, a click that
        // wrongly cleared the sentence would go unnoticed.
        const QString kept = calculate(window, QStringList(texts.size(), "1"));
        // If the preparing click itself failed, the comparisons below would mean nothing, so the
        // test stops here.
        ASSERT_TRUE(dialogs.boxes().empty()) << member.name;
        EXPECT_EQ(calculate(window, texts), kept) << member.name;
        EXPECT_EQ(dialogs.boxes(), (std::vector{message(why, MessageStyle::Critical, "Μη επιτρεπτή τιμή")}))
            << member.name;
    }
}

// A function without a result, or a number of periods beyond 16 bits, shows the error box.
TEST_F(AnnuityWindows, NoAnswerShowsTheErrorBoxAndKeepsTheSentence)
{
    // All of these texts pass the checks of the boxes and fail later. 1000 * 2^2000 exceeds a
    // double, and so does 1e10 * 1e300. A payment of 50 never repays a debt that bears 100 of
    // interest each period. Periods 0 and 3 lie outside a duration of 2. A period of 2.5 is
    // allowed by its box, which takes fractions, but has no principal part. 40000 periods fit a
    // double but not 16 bits.
    const std::vector<Refusal> failures = {
        {rivokal::Form6, {"100", "2000", "0", "1000"}, tooLarge},
        {rivokal::Form7, {"10", "2", "0", "1000"}, noResult},
        {rivokal::Form7, {"10", "2", "3", "1000"}, noResult},
        {rivokal::Form8, {"10", "50", "1000"}, noResult},
        {rivokal::Form8, {"0", "0", "1000"}, noResult},
        {rivokal::Form8, {"0", "1", "40000"}, tooLarge},
        {rivokal::Form9, {"10", "0", "1000"}, noResult},
        {rivokal::Form10, {"0", "2", "1000"}, noResult},
        {rivokal::Form10, {"600", "0", "1000"}, noResult},
        {rivokal::Form11, {"10", "2", "2.5", "1000"}, noResult},
        {rivokal::Form13, {"0", "1e10", "1e300"}, tooLarge},
    };
    for (const auto& [member, texts, why] : failures) {
        dialogs.forget();
        rivokal::AnnuityWindow window(member, policy);
        const QString kept = calculate(window, QStringList(texts.size(), "1"));
        ASSERT_TRUE(dialogs.boxes().empty()) << member.name;
        EXPECT_EQ(calculate(window, texts), kept) << member.name << ' ' << texts.join(' ').toStdString();
        // The title tells a failed calculation from a refused text, whose box is titled
        // differently.
        EXPECT_EQ(dialogs.boxes(), (std::vector{message(why, MessageStyle::Critical, "Σφάλμα υπολογισμού")}))
            << member.name << ' ' << texts.join(' ').toStdString();
    }
}

// The third box of the interest and principal windows asks which period, not a payment amount.
TEST_F(AnnuityWindows, ThePeriodBoxIsCaptionedPeriod)
{
    // The list holds pointers because a list of the members themselves would copy them.
    for (const AnnuityMember* member : {&rivokal::Form7, &rivokal::Form11}) {
        const rivokal::AnnuityWindow window(*member, policy);
        EXPECT_EQ(window.findChild<QLabel*>("Label3")->text(), "Περίοδος");
        // The box carries its label's caption as its accessible name, so a screen reader announces
        // the same word.
        EXPECT_EQ(window.findChild<QLineEdit*>("Text3")->accessibleName(), "Περίοδος");
    }
}

} // namespace
