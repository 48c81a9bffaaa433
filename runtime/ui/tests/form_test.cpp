#include "runtime/testing/dark_theme.h"
#include "runtime/testing/design_check.h"
#include "runtime/ui/form.h"
#include "runtime/ui/list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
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
    // The family the captions were measured in, not whatever fontconfig finds in its stead.
    EXPECT_EQ(QFontInfo(form.control<QLabel>("Label1").font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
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

// A drop-down is named to a screen reader by the label whose buddy it is, as Qt names it by its value:
// every drop-down of a row, not the first alone, is named by the row's caption, which shows once.
TEST(Form, EveryDropDownOfARowIsNamedByItsCaption)
{
    // clang-format off
    const WindowDesign columns{
        "Columns", "Δύο δάνεια", 4500, 1000, colours::inactiveCaptionText, WindowStyle::Fixed, Placement::CentreOfScreen,
        {
            {Label,    "Label1", "&Εισφορά (%):", 120, 240, 1500, 285},
            {ComboBox, "Text1",  "0,60",         1680, 240, 1200, 285},
            {ComboBox, "Text2",  "0,12",         3000, 240, 1200, 285},
        },
        {"Text1", "Text2"},
        "Text1",
        "",
    };
    // clang-format on
    QDialog window;
    const Form form(window, columns);
    form.control<QComboBox>("Text2").setEditable(false);
    window.show();
    for (const char* box : {"Text1", "Text2"}) {
        QStringList names;
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(&form.control<QComboBox>(box));
        for (const auto& labelling : named->relations(QAccessible::Label)) {
            names << labelling.first->text(QAccessible::Name).remove(u':');
        }
        EXPECT_EQ(names, QStringList{"Εισφορά (%)"}) << box;
    }
    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible()) {
            shown << label->text();
        }
    }
    EXPECT_EQ(shown, QStringList{"&Εισφορά (%):"});
}

// While a modal box is open over it, no control of a window acts, whatever sends the click: the
// mouse, a program or a screen reader's action. Once the box is gone it acts again, with the focus
// where it was.
TEST(Form, NothingUnderAModalBoxActs)
{
    QDialog window;
    const Form form(window, sample);
    QPushButton& button = form.control<QPushButton>("Command1");
    QRadioButton& option = form.control<QRadioButton>("Option1(1)");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    QDialog box(&window);
    QTimer::singleShot(0, &box, [&] {
        QTest::mouseClick(&button, Qt::LeftButton);
        button.click();
        QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QAccessible::queryAccessibleInterface(&option)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QTest::qWait(250); // a screen reader's press is released after 100 ms
        EXPECT_FALSE(button.isEnabled());
        box.accept();
    });
    box.exec();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(option.isChecked());
    EXPECT_EQ(window.focusWidget(), &form.control<QLineEdit>("Text1"));
    button.click();
    EXPECT_EQ(clicks, 1) << "free again, the window acts";
}

TEST(Form, TextBoxesHoldTextOfAnyLength)
{
    QDialog window;
    const Form form(window, sample);
    const QString pasted = QStringLiteral("5") + QString(40000, u' ') + u'x';
    form.control<QLineEdit>("Text1").insert(pasted);
    EXPECT_EQ(form.control<QLineEdit>("Text1").text(), pasted);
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

// Text reads on whatever lies behind it, under any desktop theme: black on light colours, white on
// dark ones, the design's own fore colour where it gives one; text boxes black on white.
TEST(Form, TextReadsOnEveryBackground)
{
    WindowDesign design = sample;
    design.controls.push_back(
        {Frame, "Frame2", "Σκούρο", 120, 2450, 4215, 500, fonts::standard, {}, 0x000080});
    design.controls.push_back({Label, "Label2", "Λευκό", 120, 200, 1000, 255, fonts::standard, "Frame2"});
    design.controls.push_back(
        {Label, "Label3", "Κίτρινο", 1200, 200, 1000, 255, fonts::standard, "Frame2", {}, 0xFFFF00});
    design.controls.push_back(
        {Button, "Command2", "Μπλε", 2400, 100, 1000, 375, fonts::standard, "Frame2", colours::highlight});
    const runtime::testing::DarkDesktopTheme dark;
    QDialog window;
    const Form form(window, design);
    const auto text = [&](const char* name, QPalette::ColorRole role) {
        return form.control(name).palette().color(QPalette::Inactive, role).name();
    };
    EXPECT_EQ(text("Label1", QPalette::WindowText), "#000000");
    EXPECT_EQ(text("Frame2", QPalette::WindowText), "#ffffff");
    EXPECT_EQ(text("Label2", QPalette::WindowText), "#ffffff");
    EXPECT_EQ(text("Label3", QPalette::WindowText), "#ffff00");
    EXPECT_EQ(text("Command2", QPalette::ButtonText), "#000000"); // the system highlight is just light
    EXPECT_EQ(text("Text1", QPalette::Text), "#000000");
    EXPECT_EQ(text("Text1", QPalette::Base), "#ffffff");
}

// The focused control is ringed in the text colour of what lies around it, on a light window as
// on a dark frame.
TEST(Form, RingsTheFocusedControl)
{
    WindowDesign design = sample;
    design.controls[3].background = 0x000080;
    QDialog window;
    const Form form(window, design);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto ringColour = [&](const char* name) {
        QWidget& control = form.control(name);
        control.setFocus();
        const QPoint left = control.mapTo(&window, QPoint(-1, control.height() / 2));
        return window.grab().toImage().pixelColor(left).name();
    };
    EXPECT_EQ(ringColour("Text1"), "#000000");
    EXPECT_EQ(ringColour("Option1(0)"), "#ffffff");
    EXPECT_EQ(ringColour("Command1"), "#000000");
}

// A sizable window never gets smaller than its design; a control anchored to grow keeps its
// distances to the right and bottom of its container, in a frame that grows too; controls side by side
// share the growth and keep the gap between them, rounded edge by edge; a button anchored to the bottom
// moves down; the rest stay.
TEST(Form, AnchoredControlsShareTheGrowthOfTheirContainer)
{
    WindowDesign design = sample;
    design.style = WindowStyle::Sizable;
    design.controls[1].anchor = {.width = 0.5};
    design.controls[2].anchor = {.left = 0.5, .top = 1, .width = 0.5};
    design.controls[3].anchor = Anchor::Grows;
    design.controls[6].anchor = Anchor::Grows;
    QDialog window;
    const Form form(window, design);
    EXPECT_EQ(window.minimumSize(), QSize(300, 200));
    window.show();
    window.resize(401, 260);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.control("Frame1").geometry(), QRect(8, 60, 382, 160));
    EXPECT_EQ(form.control("List1").geometry(), QRect(8, 47, 361, 107));
    EXPECT_EQ(form.control("Text1").geometry(), QRect(104, 16, 108, 19));
    EXPECT_EQ(form.control("Command1").geometry(), QRect(235, 76, 147, 33));
    EXPECT_EQ(form.control("Label1").geometry(), QRect(16, 16, 81, 17));
}

// An area scrolls its controls when they reach below it, and the one that takes the focus comes into
// view; grown to hold them all, it shows no scroll bar.
TEST(Form, AnAreaScrollsWhatDoesNotFitAndShowsTheFocusedControl)
{
    // clang-format off
    WindowDesign design{
        "Scrolled", "Κύλιση", 4500, 3000, colours::inactiveCaptionText, WindowStyle::Sizable, Placement::CentreOfScreen,
        {
            {Area,    "Area1", "",  120,  120, 3000,  900, fonts::standard, {}, {}, {}, Anchor::Grows},
            {TextBox, "Text1", "",    0,    0, 1500,  300, fonts::standard, "Area1"},
            {TextBox, "Text2", "",    0,  450, 1500,  300, fonts::standard, "Area1"},
            {TextBox, "Text3", "",    0,  900, 1500,  300, fonts::standard, "Area1"},
            {TextBox, "Text4", "",    0, 1350, 1500,  300, fonts::standard, "Area1"},
        },
        {"Text1", "Text2", "Text3", "Text4"},
        "Text1",
    };
    // clang-format on
    QDialog window;
    const Form form(window, design);
    window.show();
    auto& area = form.control<QScrollArea>("Area1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    QWidget& last = form.control("Text4");
    last.setFocus();
    QCoreApplication::processEvents();
    const QRect shown(last.mapTo(area.viewport(), QPoint(0, 0)), last.size());
    EXPECT_TRUE(area.viewport()->rect().contains(shown)) << "Text4 at " << shown.y();

    window.resize(300, 260);
    QCoreApplication::processEvents();
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
}

// A label the program writes keeps all of its text in sight: it wraps, and what outgrows the label
// (a number wider than it, more lines than it holds) can be scrolled into view; a text that fits
// shows no scroll bar.
TEST(Form, AWrittenLabelScrollsWhatOutgrowsIt)
{
    const QString sentence = QStringLiteral("Το Κεφάλαιο μετά από 2 έτη θα είναι : ");
    const std::vector<std::pair<QString, bool>> cases = {
        {sentence + "1210.00", false},
        {sentence + QString(281, u'7') + ".00", true},
        {(sentence + "1210.00 ").repeated(4), true},
    };
    WindowDesign design = sample;
    design.controls.push_back({Label, "Label2", "", 120, 2400, 4200, 495, fonts::bold825});
    for (const auto& [text, scrolls] : cases) {
        QDialog window;
        const Form form(window, design);
        auto& label = form.control<QLabel>("Label2");
        window.show();
        label.setText(text);
        QCoreApplication::processEvents();
        auto* area = qobject_cast<QScrollArea*>(label.parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->geometry(), QRect(8, 160, 280, 33));
        EXPECT_EQ(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible(), scrolls)
            << text.toStdString();
        EXPECT_GE(label.width(), label.minimumSizeHint().width());
        EXPECT_GE(label.height(), label.heightForWidth(label.width()));
    }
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

// «Κεφάλαιο :» takes 67 pixels in Liberation Sans and 77 in DejaVu Sans, which must fit too.
TEST(DesignCheck, FindsACaptionClippedInEitherFamily)
{
    const std::vector<std::pair<int, const char*>> cases = {
        {300, "Sample: caption of Label1 is clipped in Liberation Sans and in DejaVu Sans"},
        {1050, "Sample: caption of Label1 is clipped in DejaVu Sans"},
    };
    for (const auto& [width, problem] : cases) {
        WindowDesign clipped = sample;
        clipped.controls[0].width = width;
        EXPECT_THAT(runtime::testing::designProblems(clipped), ::testing::ElementsAre(problem));
    }
    EXPECT_THAT(runtime::testing::designProblems(sample), ::testing::IsEmpty());
}

// A mnemonic marker takes no room, but on a label that names no box it is shown as it is.
TEST(DesignCheck, MeasuresACaptionAsItsControlShowsIt)
{
    WindowDesign marked = sample;
    marked.controls[0].caption = "&Κεφάλαιο :";
    marked.controls[0].width = 1170;
    EXPECT_THAT(runtime::testing::designProblems(marked), ::testing::IsEmpty());
    marked.controls[1].top = 600; // the box no longer stands beside the label
    EXPECT_THAT(runtime::testing::designProblems(marked),
                ::testing::Contains("Sample: caption of Label1 is clipped in DejaVu Sans"));
}

} // namespace
