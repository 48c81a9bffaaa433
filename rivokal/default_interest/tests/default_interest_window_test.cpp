// «Τόκος υπερημερίας» through its widgets over the shipped rate table: the pieces and totals under Greek
// numbers, each refusal naming its box, and a result that goes once a box changes.

#include "rivokal/default_interest/default_interest_window.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/ui/date_box.h"
#include "runtime/ui/table.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using rivokal::testing::refused;

// The user's path lies in a folder that is not there, which counts as a file without rows. The
// expected figures thus rest on the shipped table alone, whatever the rate file of whoever runs
// the tests holds.
rivokal::RateFiles shippedOnly()
{
    return {QStringLiteral(HELP_DIRECTORY "/epitokia_yperimerias.txt"),
            QDir::tempPath() + QStringLiteral("/no such folder of rates/epitokia_yperimerias.txt")};
}

// A marker told apart by its address in calculate(), not by its text: cases have to pass this
// constant, as an equal literal need not compare equal.
const char* const lastDayNotCounted = "not counted";

// Fills in the boxes of a window shown under Greek numbers and reads back its sentence and its
// table. One window serves all the cases of a test, so what a case chooses can carry over to the
// next.
class DefaultInterestWindowTest : public rivokal::testing::ShownWindowTest<rivokal::DefaultInterestWindow> {
protected:
    DefaultInterestWindowTest() : ShownWindowTest(rivokal::testing::greek(), shippedOnly()) {}

    // Sets the options, and clears «Μετρά και η τελευταία ημέρα» for "last day not counted".
    QString calculate(const QStringList& texts, std::initializer_list<const char*> options = {})
    {
        // Only the check box is reset on each call. A radio button chosen by an earlier call stays
        // chosen unless another of its group is named.
        window.findChild<QCheckBox*>("Check1")->setChecked(true);
        for (const char* option : options) {
            if (option == lastDayNotCounted) {
                window.findChild<QCheckBox*>("Check1")->setChecked(false);
            } else {
                window.findChild<QRadioButton*>(option)->setChecked(true);
            }
        }
        // Gives the text of the result sentence, which is empty after a refusal.
        return rivokal::testing::calculate(window, texts, QStringLiteral("Label5"));
    }

    // The interest of each piece, as the table shows it above its total.
    QStringList pieces() const
    {
        const QAbstractItemModel& model = *window.findChild<runtime::Table*>("Table1")->model();
        QStringList interest;
        // Stops one short of the end to leave out the total row; a cleared table has no rows and
        // gives an empty list.
        for (int row = 0; row + 1 < model.rowCount(); ++row) {
            interest << model.index(row, 3).data().toString();
        }
        return interest;
    }

    QStringList row(int at) const
    {
        const QAbstractItemModel& model = *window.findChild<runtime::Table*>("Table1")->model();
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(at, column).data().toString();
        }
        return cells;
    }
};

// The span is 366 + 365 = 731 days, and the total is the sum of the pieces as rounded. The first
// piece is 1.000,50 at 11,75 % for 163 days: over the 366 days of 2024 that is 52,36, over a year
// of 365 days 52,50. Leaving out the last day shortens only the last piece.
TEST_F(DefaultInterestWindowTest, ShowsEachPieceAndSaysTheTotals)
{
    struct Case {
        std::initializer_list<const char*> options;
        QStringList pieces;
        QString sentence;
    };
    const Case cases[] = {
        {{},
         {"52,36", "30,81", "10,43", "16,30", "13,96", "9,74", "11,40", "12,96", "52,56"},
         "Κεφάλαιο 1.000,50 με τόκο υπερημερίας από 01/01/2024 έως 31/12/2025, 731 ημέρες σε 9 διαστήματα "
         "(ημερολογιακό έτος): τόκος 210,52, κεφάλαιο με τόκο 1.211,02."},
        {{"Option1(1)"},
         {"43,44", "25,45", "8,52", "13,24", "11,27", "7,82", "9,09", "10,27", "41,38"},
         "Κεφάλαιο 1.000,50 με δικαιοπρακτικό τόκο από 01/01/2024 έως 31/12/2025, 731 ημέρες σε 9 διαστήματα "
         "(ημερολογιακό έτος): τόκος 170,48, κεφάλαιο με τόκο 1.170,98."},
        {{"Option1(0)", "Option2(1)", lastDayNotCounted},
         {"52,50", "30,89", "10,46", "16,35", "13,97", "9,74", "11,40", "12,96", "52,31"},
         "Κεφάλαιο 1.000,50 με τόκο υπερημερίας από 01/01/2024 έως 31/12/2025 χωρίς την τελευταία ημέρα, "
         "730 ημέρες σε 9 διαστήματα (έτος 365 ημερών): τόκος 210,58, κεφάλαιο με τόκο 1.211,08."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.toStdString());
        EXPECT_EQ(calculate({"1.000,50", "01/01/2024", "31/12/2025"}, c.options), c.sentence);
        EXPECT_EQ(pieces(), c.pieces);
        EXPECT_EQ(window.focusWidget(), window.findChild<QLabel*>("Label5")) << "the sentence is heard first";
    }
    // The window still shows the last case here: nine pieces in rows 0 to 8, then the total in row
    // 9. From 1 January to 11 June 2024 there are 31 + 29 + 31 + 30 + 31 + 11 = 163 days, both
    // ends counted.
    EXPECT_EQ(row(0), (QStringList{"01/01/2024 – 11/06/2024", "163", "11,75", "52,50"}));
    EXPECT_EQ(row(9), (QStringList{"Σύνολο", "730", "", "210,58"}));
    EXPECT_TRUE(dialogs.messages().empty());
}

// The span lies before 14/12/2011, where the rate table begins, and is accepted because the user's
// rate needs no row. One piece covers it: 1.000 at 10 % for 365 of 365 days is 100,00.
TEST_F(DefaultInterestWindowTest, TakesAnotherRateForTheWholeSpanFromAnyDate)
{
    window.findChild<QRadioButton*>("Option1(2)")->setChecked(true);
    EXPECT_EQ(calculate({"1.000", "01/01/2010", "31/12/2010", "10"}),
              "Κεφάλαιο 1.000,00 με επιτόκιο 10 % από 01/01/2010 έως 31/12/2010, 365 ημέρες σε 1 διάστημα "
              "(ημερολογιακό έτος): τόκος 100,00, κεφάλαιο με τόκο 1.100,00.");
}

// Most dates here sit just past a limit: 29/02/2024 is the day before 01/03/2024, 13/12/2011 the
// day before the table begins, and a span of a single day has no days left once the last is not
// counted. The case with a rate of the user's stands last because its option stays chosen, and
// under it a date before the table is not refused.
TEST_F(DefaultInterestWindowTest, RefusesNamingTheBoxToChange)
{
    struct Case {
        QStringList texts;
        std::initializer_list<const char*> options;
        const char* focused;
        QString why;
    };
    const Case cases[] = {
        {{"1.000", "01/03/2024", "29/02/2024"},
         {},
         "Text3",
         "Η ημερομηνία «Έως» δεν μπορεί να είναι πριν από την «Από»."},
        {{"1.000", "01/03/2024", "01/03/2024"},
         {lastDayNotCounted},
         "Text3",
         "Η ημερομηνία «Έως» πρέπει να είναι μετά από την «Από», όταν δεν μετρά η τελευταία ημέρα."},
        {{"1.000", "13/12/2011", "01/03/2024"},
         {},
         "Text2",
         "Η ημερομηνία «Από» πρέπει να είναι από 14/12/2011 (αρχή του πίνακα επιτοκίων)."},
        {{"1.000", "31/04/2025", "01/05/2025"}, {}, "Text2", "Η ημερομηνία «Από» δεν υπάρχει: 31/04/2025."},
        {{"-1", "01/03/2024", "01/03/2024"},
         {},
         "Text1",
         "Κεφάλαιο (€): πρέπει να είναι αριθμός από 0 έως 100.000.000.000."},
        {{"1.000", "01/03/2024", "01/03/2025", "101"},
         {"Option1(2)"},
         "Text4",
         "Επιτόκιο (%): πρέπει να είναι αριθμός από 0 έως 100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why.toStdString());
        // Drops the message of the case before, so the comparison below sees only this one's.
        dialogs.forget();
        EXPECT_EQ(calculate(c.texts, c.options), "");
        EXPECT_EQ(dialogs.messages(), std::vector{refused(c.why)});
        EXPECT_EQ(window.focusWidget(), window.findChild<QLineEdit*>(c.focused));
    }
}

TEST_F(DefaultInterestWindowTest, ClearsTheResultWhenABoxChangesAndNamesTheTablesLastRow)
{
    calculate({"5.000", "01/07/2025", "30/09/2025"});
    // July to September 2025 lies after the table's last change of rate, so there is one piece.
    EXPECT_EQ(pieces(), QStringList{"118,47"});
    // Choosing another kind of year is enough to clear the table and the sentence; no new
    // calculation is asked for.
    window.findChild<QRadioButton*>("Option2(2)")->setChecked(true);
    EXPECT_TRUE(pieces().isEmpty());
    EXPECT_EQ(window.findChild<QLabel*>("Label5")->text(), "");
    EXPECT_EQ(
        window.findChild<QLabel*>("Label6")->text(),
        "Επιτόκια: Τράπεζα της Ελλάδος, τελευταία γραμμή 11/06/2025· μετά από αλλαγή του επιτοκίου της ΕΚΤ "
        "προσθέστε γραμμή.");
}

TEST_F(DefaultInterestWindowTest, GivesEveryButtonAndBoxAMnemonicOfItsOwn)
{
    rivokal::testing::expectFitsAndOwnMnemonics(window);
}

// «Αποθήκευση…» writes the boxes as they were read, every piece and the total; nothing is saved before a
// result, nor once a box has changed.
TEST_F(DefaultInterestWindowTest, SavesThePiecesWithTheBoxesAsRead)
{
    auto& save = *window.findChild<QPushButton*>("Command4");
    EXPECT_FALSE(save.isEnabled());
    // The rate changes within the month: 15 days at 7,30 % give 7,48 and 16 days at 7,25 % give
    // 7,92, each over 366 days as 2016 is a leap year, together 15,40.
    calculate({"2.500", "01/03/2016", "31/03/2016"});
    const QTemporaryDir folder;
    const QString csv = folder.filePath("default.csv");
    // The answer to the save dialog has to be in place before the click, which runs the handler at
    // once.
    dialogs.saveAs(csv);
    save.click();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    for (const char* line :
         {"Κεφάλαιο (€);2500", "Είδος τόκου;Υπερημερίας (νόμιμος)", "01/03/2016 – 15/03/2016;15;7,30;7,48",
          "16/03/2016 – 31/03/2016;16;7,25;7,92", "Σύνολο;31;;15,40"}) {
        // The line break is part of the search, so a saved line with anything after the expected
        // text does not match. The capital typed as 2.500 is saved as 2500, without the thousands
        // separator.
        EXPECT_TRUE(saved.contains(QString::fromUtf8(line) + u'\n')) << line << "\n" << saved.toStdString();
    }
    EXPECT_EQ(dialogs.proposedNames(), QStringList{"Τόκος υπερημερίας"});
    // One changed box takes the result away, and saving with it.
    window.findChild<QLineEdit*>("Text1")->setText("2.501");
    EXPECT_FALSE(save.isEnabled());
}

} // namespace
