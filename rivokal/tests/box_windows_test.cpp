/*
 * Drives the calculator windows through their widgets: texts go into the boxes, a button or key
 * starts the calculation, and the sentence in the result label is compared with the one expected.
 * Expected answers and refusals stand in tables whose rows name a window, the texts for its boxes
 * and the outcome. Scripted dialogs take the place of the message boxes and record them; the
 * record grows through a test, so a check for the box of one click alone has to forget the earlier
 * ones first. One test uses the program's real message boxes instead, to see where the focus goes
 * when they close.
 */
#include "rivokal/annuity/annuity_windows.h"
#include "rivokal/calc/calc_windows.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/ui/qt_dialogs.h"
#include "runtime/ui/text_limit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using rivokal::BoxWindowRow;
using namespace rivokal::testing;

namespace {

// The sentences are compared character for character, so these beginnings keep their closing colon
// and spaces, and a test appends only the number.
const QString simpleInterest = QStringLiteral("Ο υπολογιζόμενος τόκος για τις παραπάνω τιμές είναι : ");
// Only the choice between these two tells a rise from a fall, as the number after them has no
// sign; an unchanged value counts as a rise of 0.00%.
const QString appreciation = QStringLiteral("Το μέσο ποσοστό υπερτίμησης είναι είναι : ");
const QString depreciation = QStringLiteral("Το μέσο ποσοστό υποτίμησης είναι είναι : ");
const QString futureValue =
    QStringLiteral("Η μελλοντική αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString periodInterest = QStringLiteral("Ο τόκος για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString periods =
    QStringLiteral("Ο αριθμός των περιόδων για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString instalment =
    QStringLiteral("Το ποσό της δόσης για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString rate = QStringLiteral("Το επιτόκιο για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString principal =
    QStringLiteral("Η κύρια πληρωμή για τις τιμές των παραμέτρων που εισάγατε είναι : ");
const QString presentValue =
    QStringLiteral("Η παρούσα αξία για τις τιμές των παραμέτρων που εισάγατε είναι : ");

// As many characters as a box takes, pasted, are read whole: the number 50, and a 5 that is no number.
const QString pastedFifty =
    QStringLiteral("0.5") + QString(runtime::textLimit - 5, u'0') + QStringLiteral("e2");
// The x is the last character that fits: 1 + (textLimit - 2) + 1. Reading that lost the end of the
// text would find a 5 and blanks, and could take it for a number.
const QString pastedNoNumber = QStringLiteral("5") + QString(runtime::textLimit - 2, u' ') + u'x';

// These three are about the text of a single box, and appear before anything is computed.
const auto notANumber = refused("Πρέπει να εισάγετε αριθμητική ποσότητα");
const auto notWhole = refused("Ο αριθμός πρέπει να είναι ακέραιος");
const auto negative = refused("Ο αριθμός πρέπει να είναι θετικός");
// These two come after the texts were accepted, when the calculation itself gives nothing to show;
// their title differs from that of a refusal.
const auto noResult = failed("Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε");
const auto tooLarge = failed("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί");

// The row is held by reference, so it has to outlive the table: name one of the program's own rows
// here, not a temporary.
struct Sentence {
    const BoxWindowRow& row;
    QStringList texts;
    QString sentence;
};

// The texts go to Text1, Text2 and so on in order, and box is the whole of what the click may
// show.
struct Click {
    const BoxWindowRow& row;
    QStringList texts;
    runtime::testing::Box box;
};

// The calculate inherited from CalculatorTest hides the function of that name in rivokal::testing,
// so a test that keeps its own window has to write the function's full name.
class BoxWindows : public CalculatorTest {};

// Each shows the answer of its formula in its own words: the compound interest names its years, the
// number of periods is whole, a fall is shown by its size under the depreciation text, never with a
// minus sign.
TEST_F(BoxWindows, WordTheAnswerOfTheirFormula)
{
    // Simple interest counts a year of 360 days: 1000 at 5 % for 90 days is 12.50. A comma and a
    // point both mark decimals. The pasted fifty would be 0.5 if its closing e2 were lost, and the
    // answer no longer 2.50. Form8 rounds to the nearest whole number, a half upwards: 1000 / 400
    // = 2.5 gives 3, while about 4.25 gives 4. Form7 and Form11 split the instalment of Form9,
    // 576.19, into 100.00 + 476.19 and then 52.38 + 523.81. In Form6 a payment and a present value
    // give results of opposite sign.
    const std::vector<Sentence> sentences = {
        {rivokal::form2, {"1000", "5", "360"}, simpleInterest + "50.00"},
        {rivokal::form2, {"1000", "5", "90"}, simpleInterest + "12.50"},
        {rivokal::form2, {"1000", "5", "0"}, simpleInterest + "0.00"},
        {rivokal::form2, {"1000", "0", "30"}, simpleInterest + "0.00"},
        {rivokal::form2, {"1000,5", "4", "1"}, simpleInterest + "0.11"},
        {rivokal::form2, {"0", "0", "0"}, simpleInterest + "0.00"},
        {rivokal::form2, {pastedFifty, "5", "360"}, simpleInterest + "2.50"},
        {rivokal::Form3, {"1000", "10", "2"}, "Το Κεφάλαιο μετά από 2 έτη θα είναι : 1210.00"},
        {rivokal::Form3, {"1000", "10", "0"}, "Το Κεφάλαιο μετά από 0 έτη θα είναι : 1000.00"},
        {rivokal::Form3, {"1000", "0", "25"}, "Το Κεφάλαιο μετά από 25 έτη θα είναι : 1000.00"},
        {rivokal::Form3, {"2500,5", "3.5", "1"}, "Το Κεφάλαιο μετά από 1 έτη θα είναι : 2588.02"},
        {rivokal::Form5, {"1000", "1210", "2"}, appreciation + "10.00%"},
        {rivokal::Form5, {"1000", "810", "2"}, depreciation + "10.00%"},
        {rivokal::Form5, {"1000", "1000", "5"}, appreciation + "0.00%"},
        {rivokal::Form5, {"1000", "0", "3"}, depreciation + "100.00%"},
        {rivokal::Form5, {"800", "1000", "1"}, appreciation + "25.00%"},
        {rivokal::Form5, {"1000", "900", "1"}, depreciation + "10.00%"},
        {rivokal::Form6, {"10", "2", "0", "1000"}, futureValue + "1210.00"},
        {rivokal::Form6, {"10", "2", "100", "0"}, futureValue + "-210.00"},
        {rivokal::Form6, {"10", "0", "0", "1000"}, futureValue + "1000.00"},
        {rivokal::Form7, {"10", "2", "1", "1000"}, periodInterest + "100.00"},
        {rivokal::Form7, {"10", "2", "2", "1000"}, periodInterest + "52.38"},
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
    // A new window is built for each row, so no text or sentence of the row before can pass for
    // this one's.
    for (const auto& [row, texts, sentence] : sentences) {
        EXPECT_EQ(calculate(row, texts), sentence)
            << row.design.name.toStdString() << ' ' << texts.join(' ').toStdString();
    }
    // Nothing was forgotten in the loop, so a box shown by any of the rows would still be here.
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The first refused box ends the click with its one message, the last box as much as the first; a
// calculation without a result (an overflow, no years, a financial function that finds none, a
// number of periods beyond 16 bits) shows the error box. Either way the sentence stays as it was.
TEST_F(BoxWindows, ARefusalOrAFailureShowsOneBoxAndKeepsTheSentence)
{
    // Several rows hold more than one bad text, which fixes the order of the checks: 1000, -5, x
    // must complain of the -5 and not reach the x. An empty text counts as no number. Among the
    // failures, 1e200 times 1e200 passes the range of a double, 40000 periods pass 32767, and a
    // payment of 50 never repays 1000 at 10 %, whose interest is 100 a period. In Form11 a period
    // of 2.5 out of 2 is not refused as a text but ends without a result.
    const std::vector<Click> clicks = {
        {rivokal::form2, {"", "x", "-1"}, notANumber},
        {rivokal::form2, {"1000", "-5", "x"}, negative},
        {rivokal::form2, {"1000", "5", "30.5"}, notWhole},
        {rivokal::form2, {pastedNoNumber, "5", "360"}, notANumber},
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
        // The dialogs belong to the test and not to the row, so the box of the previous click has
        // to go before the boxes are counted.
        dialogs.forget();
        rivokal::BoxWindow window(row, policy);
        // A first click with 1 in every box puts a real answer into the label, so that the second
        // click has a sentence to keep. If this click showed a box there would be none, and the
        // test stops.
        const QString kept =
            rivokal::testing::calculate(window, QStringList(texts.size(), "1"), row.resultLabel);
        ASSERT_TRUE(dialogs.boxes().empty()) << name;
        EXPECT_EQ(rivokal::testing::calculate(window, texts, row.resultLabel), kept) << name;
        // Comparing the whole list also fails on a second box after the right one.
        EXPECT_EQ(dialogs.boxes(), std::vector{box}) << name;
    }
}

// The texts are set one by one because calculate would click the button itself, and then the key
// would prove nothing.
TEST_F(BoxWindows, EnterInATextBoxCalculatesAndExitUnloads)
{
    rivokal::BoxWindow window(rivokal::form2, policy);
    window.show();
    window.findChild<QLineEdit*>("Text1")->setText("1000");
    window.findChild<QLineEdit*>("Text2")->setText("5");
    window.findChild<QLineEdit*>("Text3")->setText("360");
    // The key goes to the last box and not to the button, so the answer has to come from the way
    // the window handles Enter.
    QTest::keyClick(window.findChild<QLineEdit*>("Text3"), Qt::Key_Return);
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), simpleInterest + "50.00");
    window.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(window.isVisible());
}

// The user types over a refused box at once: it has the focus, its text selected.
TEST_F(BoxWindows, ARefusedBoxTakesTheFocusWithItsTextSelected)
{
    // The third member names the box that must be refused; the rows cover a second, a third and a
    // first box.
    const std::vector<std::tuple<const BoxWindowRow&, QStringList, QString>> refusals = {
        {rivokal::form2, {"1000", "-5", "x"}, "Text2"},
        {rivokal::Form3, {"1000", "10", "1.5"}, "Text3"},
        {rivokal::Form9, {"χίλια", "2", "1000"}, "Text1"},
    };
    // Inside this loop refused is the name of a box and hides the function that builds a refusal.
    for (const auto& [row, texts, refused] : refusals) {
        rivokal::BoxWindow window(row, policy);
        window.show();
        rivokal::testing::calculate(window, texts, row.resultLabel);
        const QLineEdit* box = window.findChild<QLineEdit*>(refused);
        // This asks for the focus within the window, which is set even while the window is not the
        // active one, so the test need not wait for activation.
        EXPECT_EQ(window.focusWidget(), box) << row.design.name.toStdString();
        // The refused texts here are not empty; with an empty one this would hold without a
        // selection.
        EXPECT_EQ(box->selectedText(), box->text()) << row.design.name.toStdString();
    }
}

// With the program's own boxes, which give the window back its focus when they close, the refused box
// has it once the refusal is acknowledged.
TEST(BoxWindowOnScreen, TheRefusedBoxHasTheFocusOnceItsMessageIsClosed)
{
    // These dialogs show real boxes. They are declared before the policy and the window that use
    // them, so they are destroyed last.
    runtime::QtDialogs dialogs(rivokal::standardWords());
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    rivokal::BoxWindow window(rivokal::form2, policy);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool acknowledged = false;
    // The timer has to be set before the click, which does not return until the message is closed.
    // It fires in the event loop of the open box and presses Return there.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Return);
            acknowledged = true;
        }
    });
    rivokal::testing::calculate(window, {"1000", "-5", "x"}, "Label4");
    // Without this check the focus could be right merely because no message was found to close.
    ASSERT_TRUE(acknowledged);
    EXPECT_EQ(window.focusWidget(), window.findChild<QLineEdit*>("Text2"));
}

// After a calculation the focus is on the result, which is what makes a screen reader speak it (by its
// sentence); it stays out of the tab order, Ctrl+C copies it whole and its menu copies in Greek.
TEST_F(BoxWindows, TheResultTakesTheFocusAndCopies)
{
    rivokal::BoxWindow window(rivokal::form2, policy);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString sentence = simpleInterest + "12.50";
    ASSERT_EQ(rivokal::testing::calculate(window, {"1000", "5", "90"}, "Label4"), sentence);
    QLabel& result = *window.findChild<QLabel*>("Label4");
    // This is the focus of the whole application, not just of the window, so the window had to be
    // active first.
    EXPECT_EQ(QApplication::focusWidget(), &result);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&result)->text(QAccessible::Name), sentence);
    // Only the Tab bit is tested; the label may still take the focus by a click or from code.
    EXPECT_FALSE(result.focusPolicy() & Qt::TabFocus);
    // Emptied first, so that text left from before cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sentence);
    // The event says it comes from the keyboard, as from the menu key, and carries the point both
    // within the label and on the screen.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), result.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&result, &menuKey);
    // Works only because the label opens its menu without waiting for a choice, so that sendEvent
    // returns while the menu is still up.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().value(0)->text(), "Αντιγραφή");
    ASSERT_EQ(menu->actions().value(1)->text(), "Αντιγραφή αριθμού");
    // The second entry copies the number alone, replacing the whole sentence that Ctrl+C left on
    // the clipboard.
    menu->actions().value(1)->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.50");
}

// A paste too long to be a number is refused whole with a message and the box keeps its text; a text
// as long as a box takes is read whole.
TEST_F(BoxWindows, APasteTooLongForANumberIsRefusedWholeAndTheLongestTakenIsReadWhole)
{
    rivokal::BoxWindow window(rivokal::form2, policy);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit& first = *window.findChild<QLineEdit*>("Text1");
    first.setText("1000");
    first.setFocus();
    // Ones only, so apart from its length the text is a proper number and nothing else can be the
    // cause of the refusal.
    QGuiApplication::clipboard()->setText(QString(2 * runtime::textLimit, u'1'));
    QTest::keyClick(&first, Qt::Key_V, Qt::ControlModifier);
    // Lets whatever the paste left in the event queue run before the text and the recorded boxes
    // are looked at.
    QApplication::processEvents();
    EXPECT_EQ(first.text(), "1000");
    // The title is the window's own, unlike that of a text refused on calculation.
    EXPECT_EQ(dialogs.boxes(),
              std::vector{runtime::testing::message("Το κείμενο είναι πολύ μεγάλο για αριθμό",
                                                    runtime::MessageStyle::Critical, window.windowTitle())});

    // Five characters and textLimit - 5 zeros make exactly the limit, and the value is still 1000.
    const QString longest = "1000." + QString(runtime::textLimit - 5, u'0');
    QGuiApplication::clipboard()->setText(longest);
    // With the old text selected the paste replaces it; inserted beside the four characters of
    // 1000 it would pass the limit.
    first.selectAll();
    QTest::keyClick(&first, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(first.text(), longest);
    // Drops the refusal of the first paste, so that the last check sees only what came after it.
    dialogs.forget();
    EXPECT_EQ(rivokal::testing::calculate(window, {longest, "5", "360"}, "Label4"), simpleInterest + "50.00");
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The third box of the interest and principal windows asks which period, not a payment amount.
TEST_F(BoxWindows, ThePeriodBoxIsCaptionedPeriod)
{
    // Pointers, so that the list refers to the rows themselves and does not copy them.
    for (const BoxWindowRow* row : {&rivokal::Form7, &rivokal::Form11}) {
        const rivokal::BoxWindow window(*row, policy);
        EXPECT_EQ(window.findChild<QLabel*>("Label3")->text(), "Περίοδος");
        // The visible label and the name a screen reader gives the box are separate texts, so both
        // are checked.
        EXPECT_EQ(window.findChild<QLineEdit*>("Text3")->accessibleName(), "Περίοδος");
    }
}

} // namespace
