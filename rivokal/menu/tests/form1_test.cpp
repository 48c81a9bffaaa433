#include "rivokal/menu/form1.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/list_box.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using runtime::testing::ScriptedDialogs;

namespace {

const runtime::FailureTexts texts{
    runtime::MessageStyle::Critical, "failed", "none", "large", "refused", "nan", ""};

const char* const captions[] = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11"};
const char* const helpFiles[] = {"h0.txt", "h1.txt", "h2.txt", "h3.txt", "h4.txt",  "h5.txt",
                                 "h6.txt", "h7.txt", "h8.txt", "h9.txt", "h10.txt", "missing.txt"};

// A menu of twelve windows that name themselves "Window<i>", with help files of two lines each.
class Menu : public ::testing::Test {
protected:
    Menu()
    {
        std::vector<rivokal::MenuFunction> functions;
        for (int index = 0; index < 12; ++index) {
            functions.push_back({captions[index], helpFiles[index], [index](const runtime::ClickPolicy&) {
                                     auto window = std::make_unique<QDialog>();
                                     window->setObjectName(QString("Window%1").arg(index));
                                     return window;
                                 }});
            QFile file(helpFolder.filePath(helpFiles[index]));
            if (index < 11 && file.open(QIODevice::WriteOnly)) {
                file.write(QString("Help %1\nsecond line\n").arg(index).toUtf8());
            }
        }
        menu = std::make_unique<rivokal::Form1>(std::move(functions), helpFolder.path(), policy);
        menu->show();
    }

    QPushButton& button(const char* name) { return *menu->findChild<QPushButton*>(name); }
    QRadioButton& option(int index)
    {
        return *menu->findChild<QRadioButton*>(QString("Option1(%1)").arg(index));
    }
    QStringList helpList() { return menu->findChild<runtime::ListBox*>("List1")->lines(); }
    // Presses "Επιλογή" and tells which window opened.
    QString choose()
    {
        QString opened;
        dialogs.inWindow([&](QDialog& window) { opened = window.objectName(); });
        button("Command1").click();
        return opened;
    }

    QTemporaryDir helpFolder;
    ScriptedDialogs dialogs;
    runtime::ClickPolicy policy{dialogs, texts};
    std::unique_ptr<rivokal::Form1> menu;
};

TEST_F(Menu, OpensTheFirstFunctionBeforeAnyOptionClick)
{
    EXPECT_EQ(menu->functionIndex(), 0);
    EXPECT_EQ(choose(), "Window0");
    EXPECT_EQ(choose(), "Window0") << "the same function stays selected after its window closes";
}

TEST_F(Menu, OpensTheWindowOfTheLastOptionClicked)
{
    QTest::mouseClick(&option(4), Qt::LeftButton);
    QTest::mouseClick(&option(7), Qt::LeftButton);
    EXPECT_EQ(choose(), "Window7");
    for (int index = 0; index < 12; ++index) {
        option(index).setChecked(true); // as the arrow keys or a screen reader select it
        EXPECT_EQ(choose(), QString("Window%1").arg(index));
    }
}

// The menu opens with the function "Επιλογή" opens shown set; the arrows move and set together, so it
// opens what the user sees set.
TEST_F(Menu, ShowsTheFirstFunctionSetAndArrowsChooseWhatIsSeen)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    EXPECT_TRUE(option(0).isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &option(0));
    QTest::keyClick(&option(0), Qt::Key_Right);
    QTest::keyClick(&option(1), Qt::Key_Down);
    EXPECT_TRUE(option(4).isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &option(4));
    EXPECT_EQ(choose(), "Window4");
}

TEST_F(Menu, F1ShowsTheHelpOfTheSelectedFunction)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    option(3).setChecked(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(helpList(), (QStringList{"Help 3", "second line"}));
}

TEST_F(Menu, ShowsTheHelpOfTheSelectedFunctionOnce)
{
    button("Command2").click();
    button("Command2").click();
    EXPECT_EQ(helpList(), (QStringList{"Help 0", "second line"}));
    option(5).setChecked(true);
    EXPECT_EQ(helpList(), (QStringList{"Help 0", "second line"}))
        << "an option click leaves the help on view";
    button("Command2").click();
    EXPECT_EQ(helpList(), (QStringList{"Help 5", "second line"}));
    choose();
    EXPECT_TRUE(helpList().isEmpty()) << "opening a window empties the help list";
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(Menu, AHelpFileMissingOrUnreadableIsSaidAndTheListStaysEmpty)
{
    const QString fifo = helpFolder.filePath(helpFiles[4]);
    ASSERT_TRUE(QFile::remove(fifo));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::vector<std::pair<int, QString>> cases = {
        {11, "Δεν βρέθηκε το αρχείο βοήθειας missing.txt"},
        {4, "Δεν είναι δυνατή η ανάγνωση του αρχείου βοήθειας h4.txt"},
    };
    for (const auto& [index, said] : cases) {
        button("Command2").click();
        ASSERT_FALSE(helpList().isEmpty());
        option(index).setChecked(true);
        button("Command2").click();
        EXPECT_TRUE(helpList().isEmpty()) << said.toStdString();
        EXPECT_EQ(dialogs.messages(),
                  (std::vector{runtime::testing::message(said, runtime::MessageStyle::Critical, "Βοήθεια")}));
        dialogs.forget();
        option(0).setChecked(true);
    }
}

TEST_F(Menu, ExitUnloadsTheMenu)
{
    ASSERT_TRUE(menu->isVisible());
    button("Command3").click();
    EXPECT_FALSE(menu->isVisible());
}

} // namespace
