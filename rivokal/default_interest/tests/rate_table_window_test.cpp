// «Πίνακας επιτοκίων» through its widgets: a row added after the last one and written, each refusal naming
// the box to change, and the shipped rows kept.

#include "rivokal/default_interest/rate_files.h"
#include "rivokal/default_interest/rate_table_window.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/ui/table.h"

#include <QTemporaryDir>

namespace {

using rivokal::testing::refused;

// The order of the members matters: the locale is set before the window is built, and the window,
// which keeps a reference to rates, is declared after it and so destroyed first.
class RateTableWindowTest : public rivokal::testing::CalculatorTest {
protected:
    // Fills Text1, Text2 and so on in the order of the texts, then clicks «Προσθήκη». Boxes beyond
    // the texts given keep what they held.
    void add(const QStringList& texts)
    {
        for (qsizetype at = 0; at < texts.size(); ++at) {
            window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(at + 1))->setText(texts[at]);
        }
        window.findChild<QPushButton*>("Command1")->click();
    }

    const runtime::testing::ScopedLocale locale{rivokal::testing::greek()};
    QTemporaryDir folder;
    rivokal::RateTable rates{
        {QStringLiteral(HELP_DIRECTORY "/epitokia_yperimerias.txt"), folder.filePath("rates.txt")}};
    rivokal::RateTableWindow window{rates, policy, nullptr};
};

TEST_F(RateTableWindowTest, AddsARowAfterTheLastAndRemovesOnlyTheUsers)
{
    // The window refills this same model after each change, so the reference stays good throughout
    // the test.
    const QAbstractItemModel& shown = *window.findChild<runtime::Table*>("Table1")->model();
    ASSERT_EQ(shown.rowCount(), 25);
    // On opening, the last row is current, and that is a shipped one, so the removal is refused.
    window.findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(dialogs.messages(),
              std::vector{refused(
                  "Αφαιρούνται μόνο οι γραμμές που προσθέσατε: επιλέξτε μία από αυτές στον πίνακα.")});
    add({"01/01/2026", "7,15", "9,15", "ΕΚΤ + 5 / + 7"});
    ASSERT_EQ(shown.rowCount(), 26);
    EXPECT_EQ(shown.index(25, 2).data().toString(), "9,15");
    EXPECT_EQ(rates.rows().back().onDefault, 915);
    EXPECT_EQ(window.findChild<QLineEdit*>("Text1")->text(), "") << "the boxes ready for the next row";
    // The row just added became the current one, so this click removes it without a selection.
    window.findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(shown.rowCount(), 25);
    EXPECT_EQ(rates.rows().size(), 25U);
}

// Each case breaks one rule: the date equals that of the last row where it has to be later, the
// two rates are equal, a rate has three decimals, another is above 100, and the source is a space,
// which is trimmed to nothing. All four boxes are filled anew each time, so nothing typed carries
// over.
TEST_F(RateTableWindowTest, RefusesNamingTheBoxToChange)
{
    struct Case {
        QStringList texts;
        const char* focused;
        QString why;
    };
    const Case cases[] = {
        {{"11/06/2025", "7", "9", "ΕΚΤ"},
         "Text1",
         "Η ημερομηνία «Από» πρέπει να είναι μετά από 11/06/2025 (τελευταία γραμμή του πίνακα επιτοκίων)."},
        {{"01/01/2026", "7", "7", "ΕΚΤ"},
         "Text3",
         "Υπερημερίας (%): πρέπει να είναι πάνω από το «Δικαιοπρακτικός (%)»."},
        {{"01/01/2026", "7,155", "9", "ΕΚΤ"},
         "Text2",
         "Δικαιοπρακτικός (%): πρέπει να είναι αριθμός με έως δύο δεκαδικά."},
        {{"01/01/2026", "7", "101", "ΕΚΤ"},
         "Text3",
         "Υπερημερίας (%): πρέπει να είναι αριθμός από 0 έως 100."},
        {{"01/01/2026", "7", "9", " "}, "Text4", "Πηγή: πρέπει να είναι η απόφαση που όρισε τα επιτόκια."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why.toStdString());
        dialogs.forget();
        add(c.texts);
        EXPECT_EQ(dialogs.messages(), std::vector{refused(c.why)});
        EXPECT_EQ(window.focusWidget(), window.findChild<QLineEdit*>(c.focused));
        // The table keeps its 25 shipped rows, so the refused row was not added.
        EXPECT_EQ(rates.rows().size(), 25U);
    }
}

TEST_F(RateTableWindowTest, GivesEveryButtonAndBoxAMnemonicOfItsOwn)
{
    rivokal::testing::expectFitsAndOwnMnemonics(window);
}

} // namespace
