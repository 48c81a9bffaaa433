#include "rivokal/composition_root.h"
#include "rivokal/help/help_file.h"
#include "rivokal/menu/form1.h"
#include "rivokal/menu/menu_design.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/testing/design_check.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/form.h"
#include "runtime/ui/list_box.h"
#include "runtime/ui/look.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Designs, AreSoundAndShowEveryCaptionWhole)
{
    for (const runtime::WindowDesign& design : rivokal::designs()) {
        EXPECT_THAT(runtime::testing::designProblems(design), ::testing::IsEmpty());
    }
}

// The twelve functions stand where they always stood, then those added after them.
TEST(Functions, KeepTheTwelveInTheirOrder)
{
    const std::vector<const char*> twelve = {"form2", "Form3", "Form4",  "Form5",  "Form6",  "Form7",
                                             "Form8", "Form9", "Form10", "Form11", "Form12", "Form13"};
    const std::vector<rivokal::ProgramWindow> windows = rivokal::windows();
    ASSERT_GE(windows.size(), twelve.size());
    for (std::size_t index = 0; index < twelve.size(); ++index) {
        EXPECT_EQ(windows[index].design().name, twelve[index]);
    }
}

// Every window of the table has its own design, which is the one it is built from: a window whose
// design is missing or another's fails here, and so do two windows of one name or one caption. A
// control the window looks up that its design lacks fails here too, as the window is built.
TEST(Windows, EachIsBuiltFromADesignOfItsOwn)
{
    runtime::testing::ScriptedDialogs dialogs;
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    std::set<QString> names = {rivokal::designs().front().name};
    std::set<std::string> captions;
    for (const rivokal::ProgramWindow& window : rivokal::windows()) {
        const runtime::WindowDesign design = window.design();
        const std::string name = design.name.toStdString();
        EXPECT_FALSE(design.controls.empty()) << name;
        EXPECT_TRUE(names.insert(design.name).second) << name << " is named twice";
        EXPECT_EQ(!window.caption, !window.openWindow) << name;
        EXPECT_EQ(!window.caption, !window.helpFile) << name;
        if (window.openWindow) {
            EXPECT_TRUE(captions.insert(window.caption).second) << window.caption << " is in the menu twice";
            const std::unique_ptr<QDialog> built = window.openWindow(policy);
            EXPECT_EQ(built->objectName(), design.name);
            EXPECT_EQ(built->windowTitle(), design.caption) << name;
        }
    }
    EXPECT_EQ(rivokal::designs().size(), names.size());
}

// The samples the form gallery shows fill their windows as a user would: every control they name is
// there, and no box refuses what they give it.
TEST(Windows, TakeTheirSamplesWithoutARefusal)
{
    runtime::testing::ScriptedDialogs dialogs;
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    for (const rivokal::ProgramWindow& row : rivokal::windows()) {
        for (const rivokal::Sample& sample : row.samples) {
            const std::unique_ptr<QDialog> window = row.openWindow(policy);
            EXPECT_TRUE(rivokal::fill(*window, row.design(), sample)) << sample.name;
            EXPECT_TRUE(dialogs.messages().empty()) << sample.name;
            dialogs.forget();
        }
    }
}

// The menu's least size fits a 1366×768 screen at 125 % (1092×614 logical pixels) with a title bar and
// a panel beside it: today's, and one with twelve functions in «Δάνεια και καταθέσεις», each captioned
// as the widest of today's, which stand in three rows.
TEST(Menu, FitsASmallScreenAtItsLeastSize)
{
    std::vector<rivokal::MenuFunction> functions = rivokal::functions();
    const auto widest = std::max_element(
        functions.begin() + rivokal::firstFrameFunctions, functions.end(),
        [](const auto& left, const auto& right) {
            return runtime::captionWidth(left.caption, runtime::designFont(runtime::fonts::regular12)) <
                   runtime::captionWidth(right.caption, runtime::designFont(runtime::fonts::regular12));
        });
    std::vector<rivokal::MenuFunction> twelveMore(functions.begin(),
                                                  functions.begin() + rivokal::firstFrameFunctions);
    twelveMore.resize(twelveMore.size() + 12, *widest);
    for (const std::vector<rivokal::MenuFunction>& menuFunctions : {functions, twelveMore}) {
        const runtime::WindowDesign design = rivokal::menuDesign(menuFunctions);
        EXPECT_THAT(runtime::testing::designProblems(design), ::testing::IsEmpty());
        QWidget menu;
        const runtime::Form form(menu, design);
        EXPECT_LE(menu.minimumWidth(), 1092) << menuFunctions.size();
        EXPECT_LE(menu.minimumHeight(), 614 - 60) << menuFunctions.size();
    }
    std::set<int> rows;
    for (const runtime::ControlDesign& control : rivokal::menuDesign(twelveMore).controls) {
        if (control.container == "Frame3") {
            rows.insert(control.top);
        }
    }
    EXPECT_EQ(rows.size(), 3);
}

TEST(Functions, EachHasAHelpFileInGreek)
{
    for (const rivokal::MenuFunction& function : rivokal::functions()) {
        const auto read = rivokal::readHelpLines(QStringLiteral(HELP_DIRECTORY "/") + function.helpFile);
        const QStringList* lines = std::get_if<QStringList>(&read);
        ASSERT_TRUE(lines) << function.helpFile;
        EXPECT_GT(lines->size(), 5) << function.helpFile;
        EXPECT_FALSE(lines->join(u'\n').contains(QChar::ReplacementCharacter)) << function.helpFile;
    }
}

// F1 shows the help of the window it is pressed in: Form9's is the instalment's, and the schedule it
// opens has a help of its own.
TEST(Functions, F1ShowsTheHelpOfForm9AndOfItsSchedule)
{
    runtime::testing::ScriptedDialogs dialogs;
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    rivokal::Form1 menu(rivokal::functions(), HELP_DIRECTORY, policy);
    menu.findChild<QRadioButton*>("Option1(7)")->setChecked(true);
    QString form9Help;
    QString scheduleHelp;
    const auto helpOf = [](QDialog& help) {
        return help.findChild<runtime::ListBox*>("List1")->lines().join(u'\n');
    };
    dialogs.inWindow([](QDialog& form9) {
        for (const auto& [box, text] : {std::pair{"Text1", "0.5"}, {"Text2", "360"}, {"Text3", "150000"}}) {
            form9.findChild<QLineEdit*>(box)->setText(text);
        }
        form9.findChild<QPushButton*>("Command3")->click();
        QTest::keyClick(form9.findChild<QLineEdit*>("Text1"), Qt::Key_F1);
    });
    dialogs.inWindow([](QDialog& schedule) { QTest::keyClick(&schedule, Qt::Key_F1); });
    dialogs.inWindow([&](QDialog& help) { scheduleHelp = helpOf(help); });
    dialogs.inWindow([&](QDialog& help) { form9Help = helpOf(help); });
    menu.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(form9Help.startsWith("ΤΟΚΟΧΡΕΩΛΥΣΙΟ")) << form9Help.toStdString();
    EXPECT_TRUE(form9Help.contains("«Πίνακας εξόφλησης»"));
    EXPECT_TRUE(scheduleHelp.startsWith("ΠΙΝΑΚΑΣ ΕΞΟΦΛΗΣΗΣ")) << scheduleHelp.toStdString();
    for (const char* said :
         {"«Η εφάπαξ μειώνει τη διάρκεια»", "«Η εφάπαξ μειώνει τη δόση»", "Στρογγυλοποίηση"}) {
        EXPECT_TRUE(scheduleHelp.contains(said)) << said;
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
