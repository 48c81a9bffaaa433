// «Τόκος κατάθεσης μετά φόρου» through its widgets: in months or between dates, at maturity or credited
// monthly, what each term enables, and each box's refusal naming it.

#include "rivokal/deposit/deposit_window.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/ui/date_box.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <utility>

namespace {

using rivokal::testing::refused;

// Drives the real window through its widgets, found by the names in the design. One window lasts
// for a whole test, so texts and choices set by one call of calculate are still there for the
// next.
class DepositWindowTest : public rivokal::testing::ShownWindowTest<rivokal::DepositWindow> {
protected:
    DepositWindowTest() : ShownWindowTest(rivokal::testing::greek()) {}

    // The name has to exist in the design, since findChild gives null for an unknown one and the
    // result is dereferenced. The date boxes are found here too, as they derive from QLineEdit.
    QLineEdit& box(const char* name) const { return *window.findChild<QLineEdit*>(name); }
    QRadioButton& option(const char* name) const { return *window.findChild<QRadioButton*>(name); }

    // Sets the options, types the texts into their boxes, presses «Υπολογισμός» and gives the result.
    QString calculate(std::initializer_list<const char*> options,
                      std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        for (const char* name : options) {
            option(name).setChecked(true);
        }
        for (const auto& [name, text] : texts) {
            box(name).setText(QString::fromUtf8(text));
        }
        // The click runs the calculation before it returns, so the label can be read at once.
        // After a refusal it is empty, because changing the texts has already cleared it.
        window.findChild<QPushButton*>("Command1")->click();
        return window.findChild<QLabel*>("Label7")->text();
    }
};

TEST_F(DepositWindowTest, PaidAtMaturityOverMonthsOrBetweenDatesOnABasis)
{
    // Text3 is left alone, so this also covers the starting tax of 15 and the choices made by the
    // constructor: 10.000 at 2 % for a full year is 200, less 30 tax.
    EXPECT_EQ(calculate({}, {{"Text1", "10.000"}, {"Text2", "2"}, {"Text4", "12"}}),
              "Κεφάλαιο 10.000,00 με επιτόκιο 2 % για 12 μήνες, φόρος 15 %\n"
              "Μικτός τόκος: 200,00\nΦόρος: 30,00\nΚαθαρός τόκος: 170,00\nΤελικό ποσό: 10.170,00\n"
              "Καθαρό επιτόκιο: 1,70 %");
    // After a calculation the focus is on the result label, not on the button that was pressed.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Label7");
    // Just the tax is typed; capital, rate and months carry over from the call above, so the tax
    // falls from 30 to 20 on the same 200.
    EXPECT_EQ(calculate({}, {{"Text3", "10"}}),
              "Κεφάλαιο 10.000,00 με επιτόκιο 2 % για 12 μήνες, φόρος 10 %\n"
              "Μικτός τόκος: 200,00\nΦόρος: 20,00\nΚαθαρός τόκος: 180,00\nΤελικό ποσό: 10.180,00\n"
              "Καθαρό επιτόκιο: 1,80 %");

    const std::initializer_list<std::pair<const char*, const char*>> dated = {{"Text1", "25.000"},
                                                                              {"Text2", "2,10"},
                                                                              {"Text3", "15"},
                                                                              {"Text5", "01/03/2025"},
                                                                              {"Text6", "01/06/2025"}};
    // March, April and May give 31 + 30 + 31 = 92 days. A year's interest is 525, and 525 × 92 /
    // 360 = 134,17; the tax of 20,1255 rounds to 20,13.
    EXPECT_EQ(calculate({"Option1(1)"}, dated),
              "Κεφάλαιο 25.000,00 με επιτόκιο 2,1 % για 92 ημέρες, φόρος 15 %\n"
              "Μικτός τόκος: 134,17\nΦόρος: 20,13\nΚαθαρός τόκος: 114,04\nΤελικό ποσό: 25.114,04\n"
              "Καθαρό επιτόκιο: 1,79 %");
    // The dates stay and the basis changes: 525 × 92 / 365 = 132,33.
    EXPECT_EQ(calculate({"Option2(1)"}, {}),
              "Κεφάλαιο 25.000,00 με επιτόκιο 2,1 % για 92 ημέρες, φόρος 15 %\n"
              "Μικτός τόκος: 132,33\nΦόρος: 19,85\nΚαθαρός τόκος: 112,48\nΤελικό ποσό: 25.112,48\n"
              "Καθαρό επιτόκιο: 1,79 %");
    // Here the day count changes as well: three months of 30 days make 90, and 525 × 90 / 360 =
    // 131,25.
    EXPECT_EQ(calculate({"Option2(2)"}, {}).section(u'\n', 0, 1),
              "Κεφάλαιο 25.000,00 με επιτόκιο 2,1 % για 90 ημέρες, φόρος 15 %\nΜικτός τόκος: 131,25");
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(DepositWindowTest, CreditedMonthlyTheNetInterestEarnsAndNoNetRateIsShown)
{
    // Simple interest would be 750; the extra 4,40 comes from each month's net interest being
    // added to the balance. The tax is 113,18 where 15 % of the total 754,40 would be 113,16, as
    // it is rounded month by month. The expected text ends at the final amount, with no net rate
    // line.
    EXPECT_EQ(calculate({"Option3(1)"}, {{"Text1", "50.000"}, {"Text2", "1,50"}, {"Text4", "12"}}),
              "Κεφάλαιο 50.000,00 με επιτόκιο 1,5 % για 12 μήνες, φόρος 15 %\n"
              "Μικτός τόκος: 754,40\nΦόρος: 113,18\nΚαθαρός τόκος: 641,22\nΤελικό ποσό: 50.641,22");
}

// Months take the months box and both ways of crediting; dates take the dates and a basis, and are
// paid at maturity.
TEST_F(DepositWindowTest, EachTermEnablesWhatItTakes)
{
    // Monthly crediting is chosen first, so that the switch to dates has something to undo.
    option("Option3(1)").setChecked(true);
    option("Option1(1)").setChecked(true);
    EXPECT_FALSE(box("Text4").isEnabled());
    EXPECT_TRUE(box("Text5").isEnabled() && box("Text6").isEnabled() && option("Option2(2)").isEnabled());
    EXPECT_TRUE(option("Option3(0)").isChecked());
    EXPECT_FALSE(option("Option3(1)").isEnabled());
    option("Option1(0)").setChecked(true);
    EXPECT_TRUE(box("Text4").isEnabled() && option("Option3(1)").isEnabled());
    EXPECT_FALSE(box("Text5").isEnabled() || option("Option2(0)").isEnabled());
    // The letters are those marked with & in the captions, in the order of the design, with 053
    // standing where the three basis captions come. A new or changed mnemonic has to be carried
    // over here.
    EXPECT_EQ(rivokal::testing::expectFitsAndOwnMnemonics(window), "ΚΕΠΥΞΜΔΗΑΩ053ΛΝ");
}

TEST_F(DepositWindowTest, ARefusalNamesItsBoxAndAChangeClearsTheResult)
{
    calculate({}, {{"Text1", "10000"}, {"Text2", "2"}, {"Text4", "12"}});
    // No button is pressed after this change: the edit alone has to empty the label.
    box("Text3").setText("20");
    EXPECT_EQ(window.findChild<QLabel*>("Label7")->text(), "");

    struct Case {
        std::initializer_list<const char*> options;
        std::initializer_list<std::pair<const char*, const char*>> texts;
        const char* why;
        const char* box;
    };
    // The order of the cases matters, as they share one window. The second puts the tax back to
    // 15, or the first refusal would come again; the third switches to dates and the fourth relies
    // on that. Capital and rate stay valid from the calculation above.
    const Case cases[] = {
        {{}, {{"Text3", "100,5"}}, "Παρακράτηση φόρου (%): πρέπει να είναι αριθμός από 0 έως 100.", "Text3"},
        {{},
         {{"Text3", "15"}, {"Text4", "1,5"}},
         "Διάρκεια (μήνες): πρέπει να είναι ακέραιος αριθμός από 1 έως 3.600.",
         "Text4"},
        {{"Option1(1)"}, {{"Text5", "29/02/2023"}}, "Η ημερομηνία «Από» δεν υπάρχει: 29/02/2023.", "Text5"},
        {{},
         {{"Text5", "02/01/2025"}, {"Text6", "01/01/2025"}},
         "Η ημερομηνία «Έως» δεν μπορεί να είναι πριν από την «Από».",
         "Text6"},
    };
    for (const Case& c : cases) {
        // Forgetting the earlier messages lets the comparison below demand exactly one refusal for
        // this case.
        dialogs.forget();
        EXPECT_EQ(calculate(c.options, c.texts), "") << c.why;
        EXPECT_EQ(dialogs.boxes(), std::vector{refused(QString::fromUtf8(c.why))});
        // A refusal also has to put the focus in the box at fault, ready for correction.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.box) << c.why;
    }
}

} // namespace
