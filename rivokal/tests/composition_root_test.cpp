#include "rivokal/composition_root.h"
#include "rivokal/help/help_file.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/testing/design_check.h"
#include "runtime/testing/scripted_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Designs, AreSoundAndShowEveryCaptionWhole)
{
    for (const runtime::WindowDesign& design : rivokal::designs()) {
        EXPECT_THAT(runtime::testing::designProblems(design), ::testing::IsEmpty());
    }
}

// Each option opens the window of its row, with that window's caption; a control the window looks
// up that its design lacks fails here, as the window is built.
TEST(Functions, EachOpensItsWindow)
{
    const std::vector<std::pair<const char*, const char*>> windows = {
        {"form2", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΚΟΥ"},
        {"Form3", "ΤΥΠΟΣ ΑΝΑΤΟΚΙΣΜΟΥ"},
        {"Form4", "ΥΠΟΛΟΓΙΣΜΟΣ ΜΕΣΟΥ ΕΠΙΤΟΚΙΟΥ"},
        {"Form5", "ΠΟΣΟΣΤΟ ΥΠΕΡ/ΥΠΟΤΙΜΗΣΗΣ"},
        {"Form6", "Υπολογισμός Μελλοντικής Αξίας"},
        {"Form7", "Τόκος Περιόδου"},
        {"Form8", "Υπολογισμός Περιόδων"},
        {"Form9", "Τοκοχρεολύσιο"},
        {"Form10", "Επιτόκιο"},
        {"Form11", "Κύρια Πληρωμή"},
        {"Form12", "Καθαρή Παρούσα Αξία"},
        {"Form13", "Παρούσα Αξία"},
    };
    const std::vector<rivokal::MenuFunction> functions = rivokal::functions();
    ASSERT_EQ(functions.size(), windows.size());
    runtime::testing::ScriptedDialogs dialogs;
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    for (std::size_t index = 0; index < windows.size(); ++index) {
        const std::unique_ptr<QDialog> window = functions[index].openWindow(policy);
        EXPECT_EQ(window->objectName(), windows[index].first);
        EXPECT_EQ(window->windowTitle(), windows[index].second);
    }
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

} // namespace
