// «Πόσο μπορώ να δανειστώ» through its widgets, typed as a Greek user writes: the value or the income
// binding, a consumer loan on its own share, no interest at all; the share of income following the
// first home until edited; each refusal naming the box to change; and the schedule of the loan found.

#include "rivokal/affordability/affordability_window.h"
#include "rivokal/testing/calculator_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

using rivokal::testing::refused;
using Texts = std::map<QString, QString>;

// A home that is not the first, bound by the income: 24.000 a year with 250 of other instalments.
const Texts notFirstHome = {{"Text1", "24.000"}, {"Text2", "250"},  {"Text3", "40"},  {"Text4", "250.000"},
                            {"Text5", "3,80"},   {"Text6", "0,12"}, {"Text7", "300"}, {"Text8", "2"}};

// texts is taken by value, so the shared constant stays as it is. Each change replaces the text of
// its box, or adds the box if the map lacks it.
Texts with(Texts texts, const Texts& changes)
{
    for (const auto& change : changes) {
        texts[change.first] = change.second;
    }
    return texts;
}

// Drives one shown window through its controls by name. Google Test builds a new fixture for each
// test, so a share edited in one test does not carry over into the next.
class Affordability : public rivokal::testing::ShownWindowTest<rivokal::AffordabilityWindow> {
protected:
    Affordability() : ShownWindowTest(rivokal::testing::greek()) {}

    QLineEdit& box(const QString& name) const
    {
        // Text6 is a combo box, so a search for a line edit does not match it; its inner line edit
        // takes the typed text. An unknown name would give a null pointer, which is dereferenced
        // here unchecked.
        if (name == "Text6") {
            return *window.findChild<QComboBox*>(name)->lineEdit();
        }
        return *window.findChild<QLineEdit*>(name);
    }
    QCheckBox& firstHome() const { return *window.findChild<QCheckBox*>("Check1"); }
    QString result() const { return window.findChild<QLabel*>("Label9")->text(); }
    // click() does nothing on a disabled button, so a press of Command4 without a result saves
    // nothing.
    void press(const char* button) const { window.findChild<QPushButton*>(button)->click(); }

    // Sets the check box, types every box's text, presses «Υπολογισμός» and gives the result.
    QString calculate(bool first, const Texts& texts)
    {
        // The check box comes first because toggling it may rewrite Text3; the texts typed after
        // it then win. setText does not count as an edit of the share, so later toggles still move
        // it.
        firstHome().setChecked(first);
        for (const auto& typed : texts) {
            box(typed.first).setText(typed.second);
        }
        // The click runs its slots before it returns, so the label can be read at once. It is
        // empty after a refusal, because the changed boxes have cleared the earlier result.
        press("Command1");
        return result();
    }
};

// Checks the whole text of the result for four requests, then that it goes away when a box or the
// check box changes.
TEST_F(Affordability, TheLargestLoanByIncomeAndByValueWithItsInstalmentUnderStress)
{
    struct Case {
        const char* name;
        bool first;
        Texts texts;
        const char* result;
    };
    // The sums behind the texts: 90 % of 200.000 is 180.000, below the 274.261 the income allows,
    // and 820,39 of 2.500 a month is 32,82 %. Without a home, 15.000 a year is 1.250 a month, 35 %
    // of it is 437,50, and less 100 leaves 337,50. Without interest the loan is simply the room
    // times the months: 500 by 120 is 60.000.
    const Case cases[] = {
        {"a first home, the value binds", true,
         with(notFirstHome, {{"Text1", "30.000"},
                             {"Text2", "0"},
                             {"Text3", "50"},
                             {"Text4", "200.000"},
                             {"Text5", "3,50"},
                             {"Text7", "360"}}),
         "Εισόδημα 30.000,00 τον χρόνο, άλλες δόσεις 0,00 τον μήνα, δόσεις έως 50 % του εισοδήματος, "
         "αξία 200.000,00, επιτόκιο 3,5 % + εισφορά 0,12 %, 360 μήνες\n"
         "Μέγιστο δάνειο: 180.000,00, όσο επιτρέπει η αξία του ακινήτου (90 %)\n"
         "Με βάση το εισόδημα: 274.261,00· με βάση την αξία: 180.000,00\n"
         "Ίδια κεφάλαια: 20.000,00\n"
         "Περιθώριο για νέα δόση: 1.250,00 τον μήνα\n"
         "Δόση: 820,39, 32,82 % του εισοδήματος\n"
         "Αν το επιτόκιο ανέβει 2 μονάδες: δόση 1.035,61, 41,42 % του εισοδήματος"},
        {"another home, the income binds", false, notFirstHome,
         "Εισόδημα 24.000,00 τον χρόνο, άλλες δόσεις 250,00 τον μήνα, δόσεις έως 40 % του εισοδήματος, "
         "αξία 250.000,00, επιτόκιο 3,8 % + εισφορά 0,12 %, 300 μήνες\n"
         "Μέγιστο δάνειο: 105.076,00, όσο επιτρέπει το εισόδημα (δόσεις έως 40 %)\n"
         "Με βάση το εισόδημα: 105.076,00· με βάση την αξία: 200.000,00\n"
         "Ίδια κεφάλαια: 144.924,00\n"
         "Περιθώριο για νέα δόση: 550,00 τον μήνα\n"
         "Δόση: 550,00, με τις άλλες δόσεις 40,00 % του εισοδήματος\n"
         "Αν το επιτόκιο ανέβει 2 μονάδες: δόση 671,88, 46,09 % του εισοδήματος"},
        {"a consumer loan on its own share, no value", false,
         with(notFirstHome, {{"Text1", "15.000"},
                             {"Text2", "100"},
                             {"Text3", "35"},
                             {"Text4", ""},
                             {"Text5", "10,50"},
                             {"Text6", "0,60"},
                             {"Text7", "60"}}),
         "Εισόδημα 15.000,00 τον χρόνο, άλλες δόσεις 100,00 τον μήνα, δόσεις έως 35 % του εισοδήματος, "
         "χωρίς αξία ακινήτου, επιτόκιο 10,5 % + εισφορά 0,6 %, 60 μήνες\n"
         "Μέγιστο δάνειο: 15.487,00, όσο επιτρέπει το εισόδημα (δόσεις έως 35 %)\n"
         "Περιθώριο για νέα δόση: 337,50 τον μήνα\n"
         "Δόση: 337,50, με τις άλλες δόσεις 35,00 % του εισοδήματος\n"
         "Αν το επιτόκιο ανέβει 2 μονάδες: δόση 353,17, 36,25 % του εισοδήματος"},
        {"no interest and no levy, the first home's share", true,
         with(notFirstHome, {{"Text1", "12.000"},
                             {"Text2", "0"},
                             {"Text3", "50"},
                             {"Text4", ""},
                             {"Text5", "0"},
                             {"Text6", "0"},
                             {"Text7", "120"}}),
         "Εισόδημα 12.000,00 τον χρόνο, άλλες δόσεις 0,00 τον μήνα, δόσεις έως 50 % του εισοδήματος, "
         "χωρίς αξία ακινήτου, επιτόκιο 0 % + εισφορά 0 %, 120 μήνες\n"
         "Μέγιστο δάνειο: 60.000,00, όσο επιτρέπει το εισόδημα (δόσεις έως 50 %)\n"
         "Περιθώριο για νέα δόση: 500,00 τον μήνα\n"
         "Δόση: 500,00, 50,00 % του εισοδήματος\n"
         "Αν το επιτόκιο ανέβει 2 μονάδες: δόση 552,08, 55,21 % του εισοδήματος"},
    };
    // The cases share one window. Each starts from notFirstHome, which fills all eight boxes, so
    // nothing is left over from the case before.
    for (const Case& c : cases) {
        EXPECT_EQ(calculate(c.first, c.texts), QString::fromUtf8(c.result)) << c.name;
        // A calculation that succeeds moves the focus to the result.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Label9") << c.name;
    }
    // With no rise of rate asked, no line says what it would cost.
    EXPECT_EQ(calculate(false, with(notFirstHome, {{"Text8", "0"}})),
              QString::fromUtf8(cases[1].result).section(u'\n', 0, -2));
    // None of the calculations so far may have raised a dialog.
    EXPECT_TRUE(dialogs.boxes().empty());
    // A change to any box, or to the check box, clears the result, which no longer matches them.
    box("Text5").setText("4");
    // setText emits textChanged, so a change made by code clears the result just as typing does.
    EXPECT_EQ(result(), "");
    calculate(false, notFirstHome);
    // setChecked emits toggled only on a real change; the calculation before it left the box
    // unticked, so this one counts.
    firstHome().setChecked(true);
    EXPECT_EQ(result(), "");
}

// The check box sets the share of income until the user types his own; a share above the Bank of
// Greece's is marked where a home secures the loan, and not for a loan without one.
TEST_F(Affordability, TheShareFollowsTheFirstHomeUntilEditedAndAShareAboveTheLimitIsMarked)
{
    // The window opens with the check box unticked, so it starts from the limit of a home that is
    // not the first.
    EXPECT_EQ(box("Text3").text(), "40");
    EXPECT_EQ(box("Text6").text(), "0,12");
    firstHome().setChecked(true);
    EXPECT_EQ(box("Text3").text(), "50");
    firstHome().setChecked(false);
    EXPECT_EQ(box("Text3").text(), "40");
    // With the old text selected, the typed digits replace it instead of being added to it.
    box("Text3").setFocus();
    box("Text3").selectAll();
    // Key presses are needed here: they emit textEdited, which marks the share as the user's own,
    // while setText would leave it following the check box.
    QTest::keyClicks(&box("Text3"), "45");
    firstHome().setChecked(true);
    EXPECT_EQ(box("Text3").text(), "45");

    const QString warning = "Πάνω από το όριο της ΤτΕ· οι τράπεζες μπορούν να το υπερβούν μόνο σε έως 10 % "
                            "των δανείων κάθε τριμήνου.";
    // 50 is exactly the limit of a first home, and a share is marked only above it.
    EXPECT_FALSE(calculate(true, with(notFirstHome, {{"Text3", "50"}})).contains(warning));
    // Section 2 is the third line: the warning comes right after the request and the largest loan.
    EXPECT_EQ(calculate(false, with(notFirstHome, {{"Text3", "45"}})).section(u'\n', 2, 2), warning);
    // The same 45 without a value in Text4 is a loan that no home secures, so the warning is left
    // out.
    EXPECT_FALSE(calculate(false, with(notFirstHome, {{"Text3", "45"}, {"Text4", ""}})).contains(warning));
    EXPECT_EQ(rivokal::testing::expectFitsAndOwnMnemonics(window), "ΙΔΠΟΑΕΦΡΧΥΝΘΚΞ");
}

TEST_F(Affordability, ARefusalNamesTheBoxToChange)
{
    // changes are laid over notFirstHome, why is the full text of the refusal, and box is the
    // control that must end up with the focus.
    struct Case {
        Texts changes;
        const char* why;
        const char* box;
    };
    // The close calls in numbers: 40 % of a month of 0,01 a year is about 0,0003, which leaves a
    // room of 0,00. 80 % of 1,24 is 0,992, short of a euro, and 80 % of 1,25 is exactly 1. The
    // limit of 600,00 is 40 % of 18.000 / 12. 601 months and a rise of 10,5 lie just past the top
    // of their ranges.
    const Case cases[] = {
        {{{"Text1", "0"}},
         "Καθαρό ετήσιο εισόδημα νοικοκυριού (€): πρέπει να είναι αριθμός από 0,01 έως 100.000.000.000.",
         "Text1"},
        {{{"Text1", "18.000"}, {"Text2", "700"}},
         "Δόσεις άλλων δανείων (€ τον μήνα): πρέπει να είναι κάτω από 600,00, το 40 % του μηνιαίου "
         "εισοδήματος· οι δόσεις που ήδη πληρώνετε καλύπτουν το όριο· δεν μένει περιθώριο για νέο δάνειο.",
         "Text2"},
        // Without other instalments, no room is the income's: nothing is paid that could cover the limit.
        {{{"Text1", "0,01"}, {"Text2", "0"}},
         "Καθαρό ετήσιο εισόδημα νοικοκυριού (€): πρέπει να είναι μεγαλύτερο· με δόσεις έως 40 % αφήνει "
         "περιθώριο 0,00 τον μήνα, που δεν φτάνει για δάνειο 1 €.",
         "Text1"},
        {{{"Text1", "18.000"}, {"Text2", "599,99"}, {"Text7", "1"}},
         "Δόσεις άλλων δανείων (€ τον μήνα): πρέπει να είναι λιγότερες· αφήνουν περιθώριο 0,01 τον μήνα, "
         "που δεν φτάνει για δάνειο 1 €.",
         "Text2"},
        {{{"Text4", "1,24"}},
         "Αξία ακινήτου (€): πρέπει να είναι τουλάχιστον 1,25, ώστε το 80 % της να φτάνει για δάνειο 1 €.",
         "Text4"},
        {{{"Text4", "0"}},
         "Αξία ακινήτου (€): πρέπει να είναι αριθμός από 0,01 έως 100.000.000.000, ή κενό για δάνειο χωρίς "
         "εξασφάλιση κατοικίας.",
         "Text4"},
        {{{"Text3", "0"}},
         "Ανώτατο ποσοστό δόσεων στο εισόδημα (%): πρέπει να είναι αριθμός από 1 έως 100.",
         "Text3"},
        {{{"Text5", "99,95"}},
         "Επιτόκιο (% ετησίως): πρέπει να είναι έως 99,88, ώστε μαζί με την εισφορά να μην ξεπερνά το 100.",
         "Text5"},
        {{{"Text7", "601"}}, "Διάρκεια (μήνες): πρέπει να είναι ακέραιος αριθμός από 1 έως 600.", "Text7"},
        {{{"Text8", "10,5"}},
         "Έλεγχος αντοχής: επιτόκιο + (μονάδες): πρέπει να είναι αριθμός από 0 έως 10.",
         "Text8"},
    };
    for (const Case& c : cases) {
        // Drops the refusals of earlier cases, so the comparison below sees this case alone.
        dialogs.forget();
        EXPECT_EQ(calculate(false, with(notFirstHome, c.changes)), "") << c.why;
        // Compared with a list of one: a wrong box brings exactly one refusal, with no second
        // dialog after it.
        EXPECT_EQ(dialogs.boxes(), std::vector{refused(QString::fromUtf8(c.why))});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.box) << c.why;
        // The refused text is selected as a whole, so the user's next typing replaces it.
        EXPECT_EQ(box(c.box).selectedText(), box(c.box).text()) << c.why;
    }
}

// The schedule is that of the loan found, at the rate and levy the bank charges; with no loan, the
// refusal says why and no schedule opens.
TEST_F(Affordability, OpensTheScheduleOfTheLoanFound)
{
    calculate(true, with(notFirstHome, {{"Text1", "30.000"},
                                        {"Text2", "0"},
                                        {"Text3", "50"},
                                        {"Text4", "200.000"},
                                        {"Text5", "3,50"},
                                        {"Text7", "360"}}));
    QString title;
    QString loan;
    // The callback has to be set before the press, because the schedule is modal and has closed
    // again by the time press() returns. It copies the texts out, since the window is gone
    // afterwards.
    dialogs.inWindow([&](QDialog& schedule) {
        title = schedule.windowTitle();
        loan = schedule.findChild<QLabel*>("Label1")->text();
    });
    press("Command3");
    EXPECT_EQ(title, "Πίνακας εξόφλησης 3,50 % + εισφορά 0,12 %");
    EXPECT_TRUE(loan.contains("180.000,00")) << loan.toStdString();
    // The charged rate is the rate and the levy together: 3,50 + 0,12 = 3,62. The instalment of
    // 820,39 is the one the result shows for the same boxes.
    EXPECT_TRUE(loan.contains("3,62 % ετήσιο ονομαστικό")) << loan.toStdString();
    EXPECT_TRUE(loan.contains("820,39")) << loan.toStdString();

    // No calculation is pressed after these changes, so the refusal shows that Command3 reads the
    // boxes itself. 40 % of 1.500 a month is 600, which 700 of other instalments already pass, so
    // Text2 is the box to change.
    box("Text2").setText("700");
    box("Text1").setText("18.000");
    box("Text3").setText("40");
    press("Command3");
    EXPECT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text2");
}

// «Αποθήκευση…» and «Εκτύπωση…» hold the boxes as they were read, the result and the note; there is
// nothing to save before a result or once a box has changed.
TEST_F(Affordability, SavesAndPrintsTheBoxesTheResultAndTheNote)
{
    // Saving is possible only while a result is shown, so the button starts out disabled.
    EXPECT_FALSE(window.findChild<QPushButton*>("Command4")->isEnabled()) << "nothing to save yet";
    calculate(false, notFirstHome);
    QTemporaryDir folder;
    const QString csv = folder.filePath("loan.csv");
    // The answers to both dialogs are set up before the buttons are pressed.
    dialogs.saveAs(csv).printTo(folder.filePath("printed.pdf"));
    press("Command4");
    press("Command5");
    // The printed file need not be there when the click returns, so the test polls for it until it
    // appears or the wait runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath("printed.pdf")); }));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.proposedNames(), QStringList{"Πόσο μπορώ να δανειστώ"});
    QFile file(csv);
    // ASSERT ends the test here, as the checks below mean nothing without the saved text.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The saved file parts name and value with a semicolon and drops the thousands point, so the
    // typed 24.000 is saved as 24000 and 105.076,00 as 105076,00, while the decimal comma stays.
    for (const char* line : {"Καθαρό ετήσιο εισόδημα νοικοκυριού (€);24000",
                             "Αγοράζω κατοικία για πρώτη φορά;Όχι", "Εισφορά Ν. 128/75 (%);0,12",
                             "Μέγιστο δάνειο: 105076,00, όσο επιτρέπει το εισόδημα (δόσεις έως 40 %)",
                             "Αν το επιτόκιο ανέβει 2 μονάδες: δόση 671,88, 46,09 % του εισοδήματος"}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n"
                                                             << lines.join(u'\n').toStdString();
    }
    // The note is searched for in the joined text, because contains() on the list would match only
    // a whole line.
    EXPECT_TRUE(lines.join(u'\n').contains("η τράπεζα αποφασίζει με δικά της κριτήρια"));
    box("Text7").setText("240");
    // The changed term clears the result, and with it the right to save.
    EXPECT_FALSE(window.findChild<QPushButton*>("Command4")->isEnabled()) << "the result no longer holds";
}

} // namespace
