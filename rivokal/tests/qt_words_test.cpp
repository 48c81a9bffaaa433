/*
 * Opens the program's save and print dialogs under the Greek translation and checks that Qt's own
 * texts in them are Greek. The dialogs block their caller, so each test first builds a ModalSteps,
 * whose timer goes on firing inside the dialogs' event loops and hands each window on top to the
 * next step. The steps collect texts with shownTexts, work the buttons and finally reject the
 * dialog, which lets the blocked call return. Only then are the collected lists compared, some
 * with the words expected and some through notGreek.
 */
#include "rivokal/desktop_entry.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/ui/print_dialog.h"
#include "runtime/ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Lists whose items are the system's: folders, printers and paper names.
const QStringList systemLists = {"lookInCombo", "printers", "pageSizeCombo", "paperSource"};

void addShown(QStringList& texts, QString text)
{
    // The mnemonic marks go, so that expected words are written plain: "&Επιλογές <<" is kept as
    // "Επιλογές <<".
    text.remove(u'&');
    if (!text.trimmed().isEmpty()) {
        texts << text;
    }
}

// Every text of Qt's that a window shows: its title, captions, tool tips, accessible names, column
// headers and the choices of its lists; not what is typed in its boxes, nor the rows of its views
// (file and folder names).
QStringList shownTexts(QWidget& window)
{
    QStringList texts;
    addShown(texts, window.windowTitle());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden parts, such as a collapsed pane, are passed over with their tool tips and names;
        // a step must open what it wants checked before it collects the texts.
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        addShown(texts, widget->toolTip());
        addShown(texts, widget->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            addShown(texts, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            addShown(texts, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            addShown(texts, group->title());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                addShown(texts, tabs->tabText(tab));
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            for (int section = 0; section < header->count(); ++section) {
                // The captions come from the header's model, since a header view has no child
                // widget for each section.
                addShown(texts, header->model()->headerData(section, header->orientation()).toString());
            }
        } else if (auto* list = qobject_cast<QComboBox*>(widget);
                   list && !systemLists.contains(list->objectName())) {
            for (int item = 0; item < list->count(); ++item) {
                addShown(texts, list->itemText(item));
            }
        }
    }
    // Actions are no widgets, so the loop above misses them; they are taken whether or not their
    // menu is open. An action without a tool tip of its own gives its text again, so the list may
    // hold repeats.
    for (const QAction* action : window.findChildren<QAction*>()) {
        addShown(texts, action->text());
        addShown(texts, action->toolTip());
    }
    return texts;
}

// The texts that hold a Latin word other than a unit or a kind of file: none, when all are Greek.
QStringList notGreek(const QStringList& texts)
{
    // Two letters or more make a word, so a lone letter as in "A4" passes. "Το πίνακας.csv υπάρχει
    // ήδη." yields only "csv", which is among the symbols; the comparison minds case, hence both
    // "CSV" and "csv".
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList symbols = {"PDF", "CSV", "csv", "pdf", "mm", "in", "pt", "DD", "CC"};
    QStringList found;
    for (const QString& text : texts) {
        for (const QRegularExpressionMatch& word : latinWord.globalMatch(text)) {
            if (!symbols.contains(word.captured())) {
                found << text;
                // One foreign word is enough: the text is reported once, however many it holds.
                break;
            }
        }
    }
    return found;
}

// Runs the steps, one each time a new modal window is on top, while the dialogs under test are open.
// A window that no step expects is closed after a while, so that a test fails rather than waits.
class ModalSteps {
public:
    explicit ModalSteps(std::vector<std::function<void(QWidget&)>> steps) : m_steps(std::move(steps))
    {
        m_open.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // The window last stepped on is still on top ten seconds later: closing it lets the
            // blocked call return, and done() then tells whether steps were left over.
            if (modal && modal == m_last && m_open.hasExpired(10'000)) {
                modal->close();
            }
            // Only the last window is remembered, so one that comes back on top counts as new. In
            // the save test the dialog gets the first step, the question the second, and the
            // dialog again the third.
            if (!modal || modal == m_last || m_next == m_steps.size()) {
                return;
            }
            m_open.restart();
            // Recorded before the step runs, so that the next ticks do not queue another step for
            // the same window.
            m_last = modal;
            // Queued, so that a box the step opens is stepped through too: a timer does not fire
            // inside its own timeout.
            QMetaObject::invokeMethod(
                &m_timer, [this, modal] { m_steps[m_next++](*modal); }, Qt::QueuedConnection);
        });
        m_timer.start(50);
    }
    // To be asserted before the collected texts are checked: a step that never ran leaves its list
    // empty, and notGreek finds nothing in an empty list.
    bool done() const { return m_next == m_steps.size(); }

private:
    std::vector<std::function<void(QWidget&)>> m_steps;
    // Raised before the step is called, so a step that opens a window already leaves the next one
    // due while it is still running.
    std::size_t m_next = 0;
    // Not owned and only compared with the active window, never dereferenced, as the window may be
    // gone by then.
    QWidget* m_last = nullptr;
    QElapsedTimer m_open;
    // Also the context of the queued calls: once it is destroyed, a step still waiting is dropped.
    QTimer m_timer;
};

class QtWords : public ::testing::Test {
protected:
    // The members are built before this body runs, so the dialogs object exists before the
    // translation is presented; the windows themselves open later, inside the tests.
    QtWords() { runtime::present(rivokal::desktopEntry(), translator); }

    QTranslator translator;
    runtime::QtDialogs dialogs{rivokal::standardWords(), runtime::printWithQtDialog};
};

// The file must exist beforehand, or the dialog would accept the name without asking. Answering No
// returns to the save dialog, which the third step rejects, so no name comes back.
TEST_F(QtWords, TheSaveDialogAndItsOverwriteQuestionSpeakGreek)
{
    QTemporaryDir folder;
    QFile existing(folder.filePath("πίνακας.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QStringList dialogTexts;
    QStringList questionTexts;
    ModalSteps steps({
        [&](QWidget& dialog) {
            // The column headers are visible only in the detailed view, and shownTexts skips what
            // is hidden.
            dialog.findChild<QAbstractButton*>("detailModeButton")->click();
            dialogTexts = shownTexts(dialog);
            // The full path, so that the name meets the existing file whatever folder the dialog
            // opened in.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(existing.fileName());
            // This click returns only after the question is answered, so the second step runs
            // inside it; the dialog's texts are therefore taken first.
            dialog.findChild<QDialogButtonBox*>()->buttons().front()->click();
        },
        [&](QWidget& question) {
            questionTexts = shownTexts(question);
            static_cast<QMessageBox&>(question).button(QMessageBox::No)->click();
        },
        [&](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); },
    });
    EXPECT_FALSE(dialogs.saveFileName("Αποθήκευση", {{"Αρχείο CSV", "csv"}}, "x.csv"));
    ASSERT_TRUE(steps.done());
    // Naming some expected texts keeps the check below from passing merely because little was
    // collected.
    EXPECT_THAT(dialogTexts,
                ::testing::IsSupersetOf({"Αναζήτηση σε:", "Όνομα αρχείου:", "Αρχεία τύπου:", "Όνομα",
                                         "Μέγεθος", "Ημερομηνία τροποποίησης", "Πίσω"}));
    EXPECT_THAT(notGreek(dialogTexts), ::testing::IsEmpty());
    EXPECT_THAT(questionTexts, ::testing::Contains("Το πίνακας.csv υπάρχει ήδη.\nΘέλετε να αντικατασταθεί;"));
    EXPECT_THAT(questionTexts, ::testing::IsSupersetOf({"Ναι", "Όχι"}));
    EXPECT_THAT(notGreek(questionTexts), ::testing::IsEmpty());
}

// The callbacks of the printout each record a failure, so the test also shows that cancelling
// calls none of them. The properties window opens from within the first step, and rejecting it
// brings the print dialog back for the third.
TEST_F(QtWords, ThePrintDialogAndItsPrinterPropertiesSpeakGreek)
{
    QStringList dialogTexts;
    QStringList printers;
    QStringList propertiesTexts;
    ModalSteps steps({
        [&](QWidget& dialog) {
            // Read apart because shownTexts leaves this list out: printer names are the system's
            // and may be Latin, so only the PDF entry is looked for.
            const auto& list = *dialog.findChild<QComboBox*>("printers");
            for (int item = 0; item < list.count(); ++item) {
                printers << list.itemText(item);
            }
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                // Compared with its mnemonic mark, as the button holds it. Pressing it unfolds the
                // options and turns the caption into "Επιλογές <<", which is expected below.
                if (button->text() == "&Επιλογές >>") {
                    button->click();
                }
            }
            dialogTexts = shownTexts(dialog);
            dialog.findChild<QPushButton*>("properties")->click();
        },
        [&](QWidget& properties) {
            propertiesTexts = shownTexts(properties);
            static_cast<QDialog&>(properties).reject();
        },
        [&](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); },
    });
    // The program's print dialog; nothing is printed.
    const runtime::Printout nothing{"x", [](const QString&, const QPageLayout&, int) { ADD_FAILURE(); },
                                    [](QPagedPaintDevice&) { ADD_FAILURE(); },
                                    [](const QString&, const runtime::WriteFailure&) { ADD_FAILURE(); }};
    EXPECT_EQ(dialogs.print(nothing), runtime::PrintResult::Cancelled);
    ASSERT_TRUE(steps.done());
    EXPECT_THAT(dialogTexts, ::testing::IsSupersetOf({"Εκτυπωτής", "Όνομα:", "Ιδιότητες", "Εκτύπωση",
                                                      "Αντίτυπα:", "Επιλογές <<", "Τοπικό αρχείο"}));
    EXPECT_THAT(printers, ::testing::Contains("Εκτύπωση σε αρχείο (PDF)"));
    EXPECT_THAT(notGreek(dialogTexts), ::testing::IsEmpty());
    EXPECT_THAT(propertiesTexts,
                ::testing::IsSupersetOf({"Ιδιότητες εκτυπωτή", "Μέγεθος σελίδας:", "Προσανατολισμός"}));
    EXPECT_THAT(notGreek(propertiesTexts), ::testing::IsEmpty());
}

} // namespace
