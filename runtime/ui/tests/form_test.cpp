#include "runtime/testing/design_check.h"
#include "runtime/ui/form.h"
#include "runtime/ui/list_box.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace runtime;

namespace {

using enum ControlKind;

// clang-format off
const WindowDesign sample{
    "Sample", "Δείγμα", 4500, 3000, colours::inactiveCaptionText, WindowStyle::Fixed, Placement::CentreOfScreen,
    {
        {Label,        "Label1",     "Κεφάλαιο :", 240,  240, 1215, 255, fonts::bold975},
        {TextBox,      "Text1",      "",          1560,  240,  855, 285},
        {Button,       "Command1",   "Υπολογισμός", 2760, 240, 1455, 495, fonts::regular975, {}, colours::infoBackground},
        {Frame,        "Frame1",     "Επιλογή",    120,  900, 4215, 1500},
        {OptionButton, "Option1(0)", "Πρώτη",      120,  240, 1800, 375, fonts::standard, "Frame1"},
        {OptionButton, "Option1(1)", "Δεύτερη",   2000,  240, 1800, 375, fonts::standard, "Frame1", 0x80FF80},
        {ListBox,      "List1",      "",           120,  700, 3900, 700, fonts::standard, "Frame1"},
    },
    {"Text1", "Command1", "Option1(0)", "Option1(1)", "List1"},
    "Text1",
    "Command1",
};
// clang-format on

TEST(Form, BuildsEveryControlFromItsRow)
{
    QDialog window;
    const Form form(window, sample);
    EXPECT_EQ(window.objectName(), "Sample");
    EXPECT_EQ(window.windowTitle(), "Δείγμα");
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(form.control<QLabel>("Label1").geometry(), QRect(16, 16, 81, 17));
    EXPECT_EQ(form.control<QLabel>("Label1").font().pixelSize(), 13);
    EXPECT_TRUE(form.control<QLabel>("Label1").font().bold());
    EXPECT_EQ(form.control<QRadioButton>("Option1(1)").parentWidget(), &form.control<QGroupBox>("Frame1"));
    EXPECT_EQ(form.control<QRadioButton>("Option1(1)").geometry().topLeft(), QPoint(133, 16));
    EXPECT_EQ(form.control<QPushButton>("Command1").palette().color(QPalette::Button), QColor(0xFFFFE1));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xD4D0C8));
    QRadioButton& coloured = form.control<QRadioButton>("Option1(1)");
    coloured.show();
    EXPECT_EQ(coloured.grab().toImage().pixelColor(coloured.width() - 1, 0), QColor(0x80FF80));
    EXPECT_EQ(window.focusWidget(), &form.control<QLineEdit>("Text1"));
}

TEST(Form, TextBoxesCarryTheirLabelAndEnterCalculates)
{
    QDialog window;
    const Form form(window, sample);
    EXPECT_EQ(form.control<QLabel>("Label1").buddy(), &form.control<QLineEdit>("Text1"));
    EXPECT_EQ(form.control<QLineEdit>("Text1").accessibleName(), "Κεφάλαιο");
    EXPECT_EQ(form.control<runtime::ListBox>("List1").accessibleName(), "Επιλογή");
    int clicks = 0;
    QObject::connect(&form.control<QPushButton>("Command1"), &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    QTest::keyClick(&form.control<QLineEdit>("Text1"), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(Form, OptionsOfAFrameAreOneGroupByIndex)
{
    QDialog window;
    const Form form(window, sample);
    QButtonGroup& group = form.options("Frame1");
    EXPECT_EQ(group.button(1), &form.control<QRadioButton>("Option1(1)"));
    form.control<QRadioButton>("Option1(0)").setChecked(true);
    form.control<QRadioButton>("Option1(1)").setChecked(true);
    EXPECT_FALSE(form.control<QRadioButton>("Option1(0)").isChecked());
    clearOptions(group);
    EXPECT_EQ(group.checkedButton(), nullptr);
}

TEST(DesignCheck, FindsWhatIsWrongWithADesign)
{
    WindowDesign broken = sample;
    broken.controls.push_back({Label, "Label1", "", 4000, 2900, 1000, 255});
    broken.controls.push_back({Button, "Command2", "Έξοδος", 0, 0, 500, 300, fonts::standard, "Label1"});
    broken.tabOrder = {"Text1", "Command1", "Label1"};
    EXPECT_THAT(runtime::testing::designProblems(broken),
                ::testing::IsSupersetOf({"Sample: name Label1 is used twice",
                                         "Sample: Label1 reaches outside its container",
                                         "Sample: Command2 lies in Label1, which is no frame",
                                         "Sample: tab stop Label1 is no control that takes the focus",
                                         "Sample: Option1(0) is not once in the tab order"}));
}

TEST(DesignCheck, FindsAClippedCaption)
{
    WindowDesign clipped = sample;
    clipped.controls[0].width = 300;
    EXPECT_THAT(runtime::testing::designProblems(clipped),
                ::testing::ElementsAre("Sample: caption of Label1 is clipped"));
    EXPECT_THAT(runtime::testing::designProblems(sample), ::testing::IsEmpty());
}

} // namespace
