#include "runtime/testing/scoped_locale.h"
#include "runtime/ui/form.h"
#include "runtime/ui/list_box.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace runtime;

namespace {

using enum ControlKind;

// Four options in two rows of two, the second column a little lower, as hand-placed designs are.
// clang-format off
const WindowDesign grid{
    "Grid", "Πλέγμα", 6000, 3300, colours::inactiveCaptionText, WindowStyle::Fixed, Placement::WindowSystem,
    {
        {TextBox,      "Text1",      "",         120,  120, 1500,  285},
        {Button,       "Command1",   "Πρώτο",   1800,  120, 1500,  495},
        {Button,       "Command2",   "Δεύτερο", 3600,  120, 1500,  495},
        {Frame,        "Frame1",     "Επιλογή",  120,  840, 5700, 1800},
        {OptionButton, "Option1(0)", "Α",        240,  240, 2000,  375, fonts::standard, "Frame1"},
        {OptionButton, "Option1(1)", "Β",       3000,  360, 2000,  375, fonts::standard, "Frame1"},
        {OptionButton, "Option1(2)", "Γ",        240,  960, 2000,  375, fonts::standard, "Frame1"},
        {OptionButton, "Option1(3)", "Δ",       3000, 1080, 2000,  375, fonts::standard, "Frame1"},
        {ListBox,      "List1",      "Λίστα",    120, 2760, 5700,  400},
    },
    {"Text1", "Command1", "Command2", "Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)", "List1"},
    "Text1",
    "Command1",
};
// clang-format on

class Keyboard : public ::testing::Test {
protected:
    Keyboard()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QRadioButton& option(int index) { return form.control<QRadioButton>(QString("Option1(%1)").arg(index)); }
    int checked() { return form.options("Frame1").checkedId(); }

    QWidget window;
    const Form form{window, grid};
};

TEST_F(Keyboard, EnterOrSpacePressesTheFocusedButtonOnlyAndAHeldKeyPressesOnce)
{
    int first = 0;
    int second = 0;
    QObject::connect(&form.control<QPushButton>("Command1"), &QPushButton::clicked, [&] { ++first; });
    QObject::connect(&form.control<QPushButton>("Command2"), &QPushButton::clicked, [&] { ++second; });
    QPushButton& button = form.control<QPushButton>("Command2");
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(second, 3);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&button, &repeat);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(first, 0) << "Enter on a button presses that button, not the one Enter in a text box presses";
    QTest::keyClick(&form.control<QLineEdit>("Text1"), Qt::Key_Return);
    EXPECT_EQ(first, 1);
}

// Each arrow sets the nearest option in its row or column and gives it the focus; at an edge nothing
// moves, and an option only a little lower in the next column is not below.
TEST_F(Keyboard, ArrowsMoveAndSelectTogether)
{
    struct Step {
        Qt::Key key;
        int to;
    };
    const std::vector<Step> steps = {{Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Down, 3},
                                     {Qt::Key_Left, 2},  {Qt::Key_Down, 2},  {Qt::Key_Up, 0},
                                     {Qt::Key_Up, 0},    {Qt::Key_Left, 0}};
    option(0).setFocus();
    int at = 0;
    for (const auto& [key, to] : steps) {
        QTest::keyClick(&option(at), key);
        EXPECT_EQ(checked(), to) << "key " << key << " from " << at;
        EXPECT_EQ(QApplication::focusWidget(), &option(to)) << "key " << key << " from " << at;
        at = to;
    }
}

// A group is one tab stop, at its set option, however it was set; with none set, at the first.
TEST_F(Keyboard, TabReachesAGroupAtItsSetOptionAlone)
{
    const auto tabFrom = [](QWidget& from, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        from.setFocus();
        QTest::keyClick(&from, Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    };
    QWidget& command2 = form.control<QPushButton>("Command2");
    QWidget& list = form.control<runtime::ListBox>("List1");
    EXPECT_EQ(tabFrom(command2), &option(0));
    EXPECT_EQ(tabFrom(option(0)), &list);
    option(2).setChecked(true);
    EXPECT_EQ(tabFrom(command2), &option(2));
    EXPECT_EQ(tabFrom(option(2)), &list);
    EXPECT_EQ(tabFrom(list, Qt::ShiftModifier), &option(2));
    QTest::mouseClick(&option(1), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &option(1)) << "the mouse still reaches every option";
    EXPECT_EQ(tabFrom(command2), &option(1));
    clearOptions(form.options("Frame1"));
    EXPECT_EQ(tabFrom(command2), &option(0));
}

// The keypad's decimal key types the decimal sign whatever the layout gives it (KP_Decimal comes as
// the keypad's Period, KP_Separator as its Comma); the main keyboard's keys type what they show.
TEST_F(Keyboard, TheKeypadsDecimalKeyTypesTheDecimalSign)
{
    struct Case {
        const char* locale;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* sign;
        const char* typed;
    };
    const Case cases[] = {
        {"el_GR", Qt::Key_Period, Qt::KeypadModifier, ".", "1,5"},
        {"el_GR", Qt::Key_Comma, Qt::KeypadModifier, ",", "1,5"},
        {"en_US", Qt::Key_Comma, Qt::KeypadModifier, ",", "1.5"},
        {"C", Qt::Key_Comma, Qt::KeypadModifier, ",", "1.5"},
        {"el_GR", Qt::Key_Period, Qt::NoModifier, ".", "1.5"},
    };
    QLineEdit& box = form.control<QLineEdit>("Text1");
    for (const Case& c : cases) {
        const runtime::testing::ScopedLocale locale{QLocale(c.locale)};
        box.setText("15");
        box.setCursorPosition(1);
        QTest::keyClick(&box, c.key, c.modifiers, c.sign[0]);
        EXPECT_EQ(box.text(), c.typed) << c.locale << ' ' << c.sign << ' ' << c.modifiers.toInt();
    }
}

} // namespace
