/*
 * Presses F1 in a real window and checks what the desk opens or says. The fixture writes a help
 * file to a temporary folder and maps two window names; each test picks its case by renaming the
 * window, which works because the desk reads the name at the key press. Scripted dialogs stand in
 * for the user, so a script for the help window is set before the key is pressed.
 */
#include "rivokal/help/help_desk.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/list_box.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using runtime::testing::ScriptedDialogs;

namespace {

const runtime::FailureTexts texts{
    runtime::MessageStyle::Critical, "failed", "none", "large", "refused", "nan", ""};

// A window with one box, and a help folder with one file of two lines, the help of the window named
// "Window"; "Lost" has a help file that is missing.
class F1 : public ::testing::Test {
protected:
    F1()
    {
        QFile file(helpFolder.filePath("window.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Πρώτη γραμμή\r\nδεύτερη\r\n");
        file.close();
        window.setObjectName("Window");
        box = new QLineEdit(&window);
        window.show();
    }

    // The order matters, as members are built from the top down: the policy takes the dialogs, and
    // the desk takes the folder's path and the policy.
    QTemporaryDir helpFolder;
    ScriptedDialogs dialogs;
    runtime::ClickPolicy policy{dialogs, texts};
    rivokal::HelpDesk desk{helpFolder.path(),
                           [] {
                               return rivokal::HelpFiles{{"Window", "window.txt"}, {"Lost", "gone.txt"}};
                           },
                           policy};
    QDialog window;
    // Owned by the window, its parent, so it is not deleted here.
    QLineEdit* box;
};

TEST_F(F1, ShowsTheWindowsHelpInAWindowOfItsOwnThatEscapeCloses)
{
    QStringList shown;
    QString title;
    // Starts as true so that the test fails if the script never runs.
    bool openAfterEscape = true;
    dialogs.inWindow([&](QDialog& help) {
        title = help.windowTitle();
        auto& list = *help.findChild<runtime::ListBox*>("List1");
        shown = list.lines();
        // Sent to the list, not the dialog: Escape must close the window even while the list has
        // the focus.
        QTest::keyClick(&list, Qt::Key_Escape);
        openAfterEscape = help.isVisible();
    });
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(shown, (QStringList{"Πρώτη γραμμή", "δεύτερη"}));
    EXPECT_EQ(title, "Βοήθεια");
    EXPECT_FALSE(openAfterEscape);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(F1, InABoxOverTheWindowShowsTheWindowsHelp)
{
    // This dialog has no object name and so no help of its own; the search goes on to its parent,
    // the window with the help file.
    QDialog inputBox(&window);
    auto* answer = new QLineEdit(&inputBox);
    inputBox.show();
    QStringList shown;
    dialogs.inWindow([&](QDialog& help) { shown = help.findChild<runtime::ListBox*>("List1")->lines(); });
    QTest::keyClick(answer, Qt::Key_F1);
    EXPECT_EQ(shown, (QStringList{"Πρώτη γραμμή", "δεύτερη"}));
}

TEST_F(F1, SaysWhichHelpFileIsMissingAndOpensNoWindow)
{
    window.setObjectName("Lost");
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(dialogs.messages(),
              (std::vector{runtime::testing::message("Δεν βρέθηκε το αρχείο βοήθειας gone.txt",
                                                     runtime::MessageStyle::Critical, "Βοήθεια")}));
}

TEST_F(F1, DoesNothingInAWindowThatHasNoHelpFile)
{
    // The name is not in the map and the window has no parent to ask, so the key press is passed
    // on.
    window.setObjectName("Other");
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_TRUE(dialogs.boxes().empty());
}

} // namespace
