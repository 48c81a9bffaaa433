#include "rivokal/menu/form1.h"
#include "rivokal/menu/menu_design.h"
#include "runtime/testing/design_check.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/click_policy.h"
#include "runtime/ui/list_box.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

using runtime::testing::ScriptedDialogs;

namespace {

const runtime::FailureTexts texts{
    runtime::MessageStyle::Critical, "failed", "none", "large", "refused", "nan", ""};

// The longest caption of the second frame is as long as a real one, so that the frame takes two
// columns and its third function stands in a row of its own.
const char* const captions[] = {
    "f0",  "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "Τόκος κατάθεσης μετά φόρου",
    "f13", "f14"};
// Parallel to the captions: the same index names the same function. The fixture never writes the
// last file, so function 14 is the one whose help is missing.
const char* const helpFiles[] = {"h0.txt",  "h1.txt",  "h2.txt",  "h3.txt",  "h4.txt",
                                 "h5.txt",  "h6.txt",  "h7.txt",  "h8.txt",  "h9.txt",
                                 "h10.txt", "h11.txt", "h12.txt", "h13.txt", "missing.txt"};
// Equals the length of both arrays above; raise all three together.
constexpr int count = 15;

// The functions of a menu of `functions` windows that name themselves "Window<i>".
std::vector<rivokal::MenuFunction> menuOf(int functions)
{
    std::vector<rivokal::MenuFunction> menu;
    for (int index = 0; index < functions; ++index) {
        const QString name = QString("Window%1").arg(index);
        menu.push_back({captions[index], helpFiles[index],
                        [name](const runtime::ClickPolicy&) {
                            auto window = std::make_unique<QDialog>();
                            window->setObjectName(name);
                            return window;
                        },
                        [name] {
                            runtime::WindowDesign design{};
                            design.name = name;
                            return design;
                        }});
    }
    return menu;
}

// A menu of the twelve functions and three more in the frame below, with help files of two lines
// each but the last.
class Menu : public ::testing::Test {
protected:
    Menu()
    {
        // Stops one short of `count`, so files 0 to 13 exist and the last function has none.
        for (int index = 0; index + 1 < count; ++index) {
            QFile file(helpFolder.filePath(helpFiles[index]));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(QString("Help %1\nsecond line\n").arg(index).toUtf8());
            }
        }
        menu = std::make_unique<rivokal::Form1>(menuOf(count), helpFolder.path(), policy);
        menu->show();
    }

    QPushButton& button(const char* name) { return *menu->findChild<QPushButton*>(name); }
    QRadioButton& option(int index)
    {
        return *menu->findChild<QRadioButton*>(QString("Option1(%1)").arg(index));
    }
    // The lines shown in the menu's own list, not those of a separate help window.
    QStringList helpList() { return menu->findChild<runtime::ListBox*>("List1")->lines(); }
    // Presses "Επιλογή" and tells which window opened.
    QString choose()
    {
        // The handler must be queued before the click, because the window opens and closes within
        // it. When no window opens the name stays empty, and the caller's comparison fails.
        QString opened;
        dialogs.inWindow([&](QDialog& window) { opened = window.objectName(); });
        button("Command1").click();
        return opened;
    }

    QTemporaryDir helpFolder;
    ScriptedDialogs dialogs;
    // Built from `dialogs`, and itself passed to the form, so it stays declared after the first
    // and before the menu. Members are destroyed in reverse order, which takes the menu down
    // first.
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
    for (int index = 0; index < count; ++index) {
        // In Qt setChecked emits toggled but not clicked, so the menu has to follow the state of
        // the options and not only mouse clicks.
        option(index).setChecked(true); // as the arrow keys or a screen reader select it
        EXPECT_EQ(choose(), QString("Window%1").arg(index));
        // Qt's own exclusiveness reaches only buttons of one parent; going through all fifteen
        // shows that the group spans both frames.
        for (int other = 0; other < count; ++other) {
            EXPECT_EQ(option(other).isChecked(), other == index) << "one option of both frames is set";
        }
    }
}

// The functions after the twelve stand in a frame of their own below «Συναρτήσεις»; what stood below
// moves down by as much as the frame takes, and the window grows by as much.
TEST(MenuDesign, PutsTheFunctionsAfterTheTwelveInAFrameBelow)
{
    const runtime::WindowDesign twelve = rivokal::menuDesign(menuOf(12));
    const runtime::WindowDesign more = rivokal::menuDesign(menuOf(count));
    const auto row = [](const runtime::WindowDesign& design, const QString& name) {
        return *std::find_if(design.controls.begin(), design.controls.end(),
                             [&](const runtime::ControlDesign& control) { return control.name == name; });
    };
    EXPECT_TRUE(std::none_of(twelve.controls.begin(), twelve.controls.end(),
                             [](const runtime::ControlDesign& control) { return control.name == "Frame3"; }));
    const runtime::ControlDesign frame = row(more, "Frame3");
    EXPECT_EQ(frame.caption, "Δάνεια και καταθέσεις");
    const runtime::ControlDesign first = row(more, "Frame1");
    EXPECT_GT(frame.top, first.top + first.height);
    const int shift = frame.top + frame.height - (first.top + first.height);
    EXPECT_EQ(more.height, twelve.height + shift);
    EXPECT_EQ(more.width, twelve.width) << "two rows need no wider menu";
    for (const char* name : {"Command1", "Command2", "Command3", "Frame2"}) {
        EXPECT_EQ(row(more, name).top, row(twelve, name).top + shift) << name;
    }
    for (int index = 0; index < count; ++index) {
        const runtime::ControlDesign option = row(more, QString("Option1(%1)").arg(index));
        EXPECT_EQ(option.container, index < 12 ? "Frame1" : "Frame3") << index;
        EXPECT_EQ(option.caption, captions[index]);
        if (index < 12) {
            const runtime::ControlDesign before = row(twelve, option.name);
            EXPECT_EQ(std::tie(option.left, option.top, option.width),
                      std::tie(before.left, before.top, before.width));
        }
    }
    std::vector<QString> tabOrder;
    for (int index = 0; index < count; ++index) {
        tabOrder.push_back(QString("Option1(%1)").arg(index));
    }
    tabOrder.insert(tabOrder.end(), {"Command1", "Command2", "Command3", "List1"});
    EXPECT_EQ(more.tabOrder, tabOrder);
    EXPECT_THAT(runtime::testing::designProblems(more), ::testing::IsEmpty());
}

// The menu opens with the function "Επιλογή" opens shown set; the arrows move and set together, so it
// opens what the user sees set.
TEST_F(Menu, ShowsTheFirstFunctionSetAndArrowsChooseWhatIsSeen)
{
    // Qt reports a focus widget only while one of its windows is active, so the test waits for
    // that before it looks at the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    EXPECT_TRUE(option(0).isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &option(0));
    // Right goes from 0 to 1 and Down from 1 to 4, one row on in a frame of three columns.
    QTest::keyClick(&option(0), Qt::Key_Right);
    QTest::keyClick(&option(1), Qt::Key_Down);
    EXPECT_TRUE(option(4).isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &option(4));
    EXPECT_EQ(choose(), "Window4");
}

// The arrows cross from one frame to the other in reading order, down a column or on to the next row
// where the column ends; Tab leaves the set option for «Επιλογή», and F1 shows the help of
// a function of the second frame as of the first.
TEST_F(Menu, ArrowsCrossBothFramesAndTabGoesOnToTheButtons)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    // One key press: the option set and focused before it and the one expected after it.
    struct Step {
        int from;
        Qt::Key key;
        int to;
    };
    // The second frame has two columns: 12 and 13 in its first row, 14 alone under 12. Down from 9
    // and 11, the outer columns of the last row above, reaches 12 and 13. Down from 13 finds no
    // option under it and goes on to 14, and Down from 14, the last, stays.
    const std::vector<Step> steps = {{9, Qt::Key_Down, 12},   {12, Qt::Key_Up, 9},    {11, Qt::Key_Down, 13},
                                     {12, Qt::Key_Right, 13}, {13, Qt::Key_Down, 14}, {14, Qt::Key_Up, 12},
                                     {14, Qt::Key_Down, 14}};
    for (const auto& [from, key, to] : steps) {
        // Each step sets its own start, so one that fails does not upset the next.
        option(from).setChecked(true);
        option(from).setFocus();
        QTest::keyClick(&option(from), key);
        EXPECT_TRUE(option(to).isChecked()) << "key " << key << " from " << from;
        EXPECT_EQ(QApplication::focusWidget(), &option(to)) << "key " << key << " from " << from;
    }
    // The last step left the focus on 14. Tab must leave the whole group at once, and Shift+Tab
    // must come back to the set option, not to the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &button("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &option(14));
    // The key goes to the widget with the focus, while the help expected is that of the option
    // set.
    option(13).setChecked(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(helpList(), (QStringList{"Help 13", "second line"}));
}

TEST_F(Menu, F1ShowsTheHelpOfTheSelectedFunction)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    option(3).setChecked(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(helpList(), (QStringList{"Help 3", "second line"}));
    // The help is heard from its title: the list takes the focus there.
    const auto& list = *menu->findChild<runtime::ListBox*>("List1");
    EXPECT_EQ(QApplication::focusWidget(), &list);
    EXPECT_EQ(list.currentIndex().row(), 0);
}

TEST_F(Menu, F1InTheWindowItOpenedShowsThatFunctionsHelpInAWindowOfItsOwn)
{
    option(6).setChecked(true);
    QStringList shown;
    // Handlers are queued in the order the windows open: this one is for the function's window,
    // whose F1 opens the help window that the next one reads.
    dialogs.inWindow([](QDialog& window) { QTest::keyClick(&window, Qt::Key_F1); });
    dialogs.inWindow([&](QDialog& help) { shown = help.findChild<runtime::ListBox*>("List1")->lines(); });
    button("Command1").click();
    EXPECT_EQ(shown, (QStringList{"Help 6", "second line"}));
    EXPECT_TRUE(helpList().isEmpty()) << "the menu's own list is left as it was";
}

TEST_F(Menu, ShowsTheHelpOfTheSelectedFunctionOnce)
{
    button("Command2").click();
    // The second press must replace the lines; if it added them, the list would hold four.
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
    // A named pipe exists but is no regular file. Opening one for reading normally waits for a
    // writer, so the menu must refuse it without blocking. The file is removed first because
    // mkfifo fails on a path already in use.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::vector<std::pair<int, QString>> cases = {
        {count - 1, "Δεν βρέθηκε το αρχείο βοήθειας missing.txt"},
        {4, "Δεν είναι δυνατή η ανάγνωση του αρχείου βοήθειας h4.txt"},
    };
    for (const auto& [index, said] : cases) {
        // Option 0 is set at the start of each round and its help fills the list, so an empty list
        // afterwards shows that the failure cleared it.
        button("Command2").click();
        ASSERT_FALSE(helpList().isEmpty());
        option(index).setChecked(true);
        button("Command2").click();
        EXPECT_TRUE(helpList().isEmpty()) << said.toStdString();
        EXPECT_EQ(dialogs.messages(),
                  (std::vector{runtime::testing::message(said, runtime::MessageStyle::Critical, "Βοήθεια")}));
        // Drops the message just checked, so that the next round compares only its own.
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
