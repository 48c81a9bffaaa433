// The prepayment boxes read box by box: what each takes, the message that names a refused one, and a
// one-off that the loan would never reach.

#include "rivokal/schedule/schedule_inputs.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using finance::PrepaymentEffect;

// Four box texts, in the order extra amount, its first period, one-off amount and its period, are
// read against one loan of 150000 over 360 periods at 0.5 %. The helper turns either outcome, a
// refusal or the terms, into one string, so that a table of cases can hold both. The Greek locale
// is set last, after the cases that expect a decimal point.
const rivokal::ScheduleTerms loan150k{0.5, 360, 150000};

// The refused box and its message, or the terms read as "extra from · one-off at".
QString read(const QStringList& boxes, PrepaymentEffect effect = PrepaymentEffect::ShortenTerm)
{
    const auto terms = rivokal::readPrepayments(loan150k, boxes, effect);
    if (const auto* refusal = std::get_if<rivokal::BoxRefusal>(&terms)) {
        // The box is counted from 0 in the refusal and from 1 in the text, so box 3 reads "Text4".
        return QString("Text%1: %2").arg(refusal->box + 1).arg(refusal->message);
    }
    const auto& made = std::get<rivokal::ScheduleTerms>(terms);
    return QString("%1 from %2 · %3 at %4")
        .arg(made.extra)
        .arg(made.extraFrom)
        .arg(made.oneOff)
        .arg(made.oneOffPeriod);
}

// Both ends of a range are taken: 150000 passes and 150000.01 does not. A period is checked even
// when its amount is 0, and with several bad boxes the first is the one named. Extras of 200 end
// this loan at period 230, whose instalment pays what is left, so a one-off at 229 is accepted and
// one at 230 refused.
TEST(SchedulePrepayments, EachBoxIsCheckedAgainstItsRangeAndARefusalNamesIt)
{
    const struct {
        QStringList boxes;
        QString read;
    } cases[] = {
        {{"200", "1", "0", "1"}, "200 from 1 · 0 at 1"},
        {{"0", "1", "150000", "1"}, "0 from 1 · 150000 at 1"},
        {{"200", "1", "10000", "229"}, "200 from 1 · 10000 at 229"},
        {{"abc", "1", "0", "1"},
         "Text1: Το έκτακτο ποσό κάθε περίοδο πρέπει να είναι αριθμός από 0 έως 150000.00."},
        {{"-5", "1", "0", "1"}, "Text1: Το έκτακτο ποσό κάθε περίοδο πρέπει να είναι από 0 έως 150000.00."},
        {{"150000.01", "1", "0", "1"},
         "Text1: Το έκτακτο ποσό κάθε περίοδο πρέπει να είναι από 0 έως 150000.00."},
        {{"0", "0", "0", "1"}, "Text2: Η περίοδος του έκτακτου ποσού πρέπει να είναι από 1 έως 360."},
        {{"0", "1.5", "0", "1"},
         "Text2: Η περίοδος του έκτακτου ποσού πρέπει να είναι ακέραιος αριθμός από 1 έως 360."},
        {{"0", "1", "1e300", "1"}, "Text3: Η εφάπαξ προπληρωμή πρέπει να είναι από 0 έως 150000.00."},
        {{"0", "1", "10000", "400"},
         "Text4: Η περίοδος της εφάπαξ προπληρωμής πρέπει να είναι από 1 έως 360."},
        {{"0", "1", "0", ""},
         "Text4: Η περίοδος της εφάπαξ προπληρωμής πρέπει να είναι αριθμός από 1 έως 360."},
        {{"200", "1", "10000", "300"},
         "Text4: Η εφάπαξ προπληρωμή πέφτει μετά την τελευταία δόση (περίοδος 230)."},
        {{"200", "1", "10000", "230"},
         "Text4: Η εφάπαξ προπληρωμή πέφτει μετά την τελευταία δόση (περίοδος 230)."},
        {{"abc", "0", "x", "400"},
         "Text1: Το έκτακτο ποσό κάθε περίοδο πρέπει να είναι αριθμός από 0 έως 150000.00."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.boxes), c.read) << c.boxes.join(" | ").toStdString();
    }
    // Lowering the instalment keeps the term at 360, so the last period is the one refused here.
    EXPECT_EQ(read({"0", "1", "10000", "360"}, PrepaymentEffect::LowerInstalment),
              "Text4: Η εφάπαξ προπληρωμή πέφτει μετά την τελευταία δόση (περίοδος 360).")
        << "the last row pays what is left";

    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(read({"0", "1", "10.000", "60"}), "0 from 1 · 10000 at 60");
    // Read with the Greek grouping dot this is 150001, just over the loan; as a decimal point it
    // would be about 150 and pass.
    EXPECT_EQ(read({"0", "1", "150.001", "60"}),
              "Text3: Η εφάπαξ προπληρωμή πρέπει να είναι από 0 έως 150.000,00.");
}

} // namespace
