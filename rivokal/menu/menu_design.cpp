#include "rivokal/menu/menu_design.h"

#include "runtime/ui/look.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <array>
#include <span>

namespace rivokal {
namespace {

using namespace runtime;
using enum ControlKind;

// The options of «Συναρτήσεις» stand in three columns and four rows: index = 3 x row + column.
constexpr std::array columns = {360, 3960, 7200};
constexpr std::array rows = {360, 960, 1680, 2400};

// The frame «Δάνεια και καταθέσεις» below it holds the functions after them in columns as wide as
// its widest caption needs, closer than those above, so that the menu still fits a small screen.
constexpr int functionsBottom = 960 + 3135; // where «Συναρτήσεις» ends
constexpr int functionsWidth = 10335;
constexpr int frameGap = 120;
constexpr int laterPadding = 120; // on either side of the columns
constexpr int laterGap = 60;      // between two columns
constexpr int laterFirstRow = 270;
constexpr int laterRowPitch = 405;
constexpr int laterBottom = 120;
constexpr int optionHeight = 375;
constexpr int helpListLeast = 270; // one of its lines
// The rows that 1366×768 at 125 % leaves room for at the menu's least height; where its width holds
// too few columns for them, the menu grows wider.
constexpr int mostLaterRows = 3;

int optionWidth(std::size_t index)
{
    switch (index) {
    case 3:
        return 3615;
    case 6:
        return 3135;
    case 9:
    case 10:
        return 3045;
    default:
        return 2775;
    }
}

QString optionName(std::size_t index)
{
    return QStringLiteral("Option1(%1)").arg(index);
}

// What an option of the later frame takes across: the room its caption needs in the design families,
// after the round indicator.
int laterOptionWidth(const QString& caption)
{
    const QStyle& style = *QApplication::style();
    const int indicator = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    return 15 * (indicator + captionWidth(caption, designFont(fonts::regular12)));
}

// The columns of the later frame: as many as a frame as wide as «Συναρτήσεις» holds, and more, in a
// wider frame, where that would take more rows than the menu has room for.
struct LaterColumns {
    int count;
    int frameWidth;
};

LaterColumns laterColumns(int functions, int optionWidth)
{
    const int held = std::max(1, (functionsWidth - 2 * laterPadding + laterGap) / (optionWidth + laterGap));
    const int needed = (functions + mostLaterRows - 1) / mostLaterRows;
    const int count = std::min(functions, std::max(held, needed));
    return {count, std::max(functionsWidth, 2 * laterPadding + count * (optionWidth + laterGap) - laterGap)};
}

} // namespace

WindowDesign menuDesign(const std::vector<MenuFunction>& functions)
{
    // clang-format off
    WindowDesign design{
        "Form1", "ΤΑΡΒΕΛΟΝ, ΚΑΛΥΒΡΟΣ", 10605, 7560, colours::inactiveCaptionText, WindowStyle::Sizable,
        Placement::CentreOfScreen,
        {
            {Label,  "Label1",   "Επιλέξτε τη συνάρτηση που θέλετε να χρησιμοποιήσετε",
                                              1560,  240, 7590,  375, fonts::bold12, {}, {}, colours::windowFrame},
            {Frame,  "Frame1",   "Συναρτήσεις",  120,  960, functionsWidth, 3135, fonts::bold975},
            {Button, "Command1", "Επιλογή",     1320, 4560, 1335,  495, fonts::bold975, {},      colours::infoBackground},
            {Button, "Command2", "Βοήθεια",     4680, 4560, 1335,  495, fonts::bold975, {},      colours::infoBackground},
            {Button, "Command3", "Έξοδος",      7560, 4560, 1335,  495, fonts::bold975, {},      colours::infoBackground},
            // The help grows with the window, so that a larger window shows more of it.
            {Frame,  "Frame2",   "Βοήθεια",      240, 5400, 10215, 1935, fonts::bold975,  {},       {}, {}, Anchor::Grows},
            {ListBox, "List1",   "",             240,  360, 9735,  1230, fonts::standard, "Frame2", {}, {}, Anchor::Grows},
        },
        {},
        optionName(0),
    };
    // clang-format on
    for (std::size_t index = 0; index < std::min(functions.size(), firstFrameFunctions); ++index) {
        design.controls.push_back({OptionButton,
                                   optionName(index),
                                   functions[index].caption,
                                   columns[index % 3],
                                   rows[index / 3],
                                   optionWidth(index),
                                   optionHeight,
                                   fonts::regular12,
                                   "Frame1",
                                   {},
                                   {},
                                   Anchor::Fixed,
                                   "Option1"});
        design.tabOrder.push_back(optionName(index));
    }
    if (functions.size() > firstFrameFunctions) {
        const std::span later = std::span(functions).subspan(firstFrameFunctions);
        const int count = static_cast<int>(later.size());
        int widest = 0;
        for (const MenuFunction& function : later) {
            widest = std::max(widest, laterOptionWidth(function.caption));
        }
        const auto [laterCount, frameWidth] = laterColumns(count, widest);
        const int laterRows = (count + laterCount - 1) / laterCount;
        const int frameHeight = laterFirstRow + laterRowPitch * (laterRows - 1) + optionHeight + laterBottom;
        const int pitch = (frameWidth - 2 * laterPadding + laterGap) / laterCount;
        const int shift = frameGap + frameHeight;
        const int wider = frameWidth - functionsWidth;
        // What stood below «Συναρτήσεις» moves down by the new frame, and the window grows by as much;
        // the help grows as wide as the frame.
        for (ControlDesign& control : design.controls) {
            if (control.container.isEmpty() && control.top > functionsBottom) {
                control.top += shift;
            }
            if (control.name == "Frame2" || control.name == "List1") {
                control.width += wider;
            }
        }
        design.height += shift;
        design.width += wider;
        design.controls.push_back({Frame, "Frame3", "Δάνεια και καταθέσεις", 120, functionsBottom + frameGap,
                                   frameWidth, frameHeight, fonts::bold975});
        for (int at = 0; at < count; ++at) {
            const QString name = optionName(firstFrameFunctions + static_cast<std::size_t>(at));
            design.controls.push_back({OptionButton,
                                       name,
                                       later[static_cast<std::size_t>(at)].caption,
                                       laterPadding + pitch * (at % laterCount),
                                       laterFirstRow + laterRowPitch * (at / laterCount),
                                       pitch - laterGap,
                                       optionHeight,
                                       fonts::regular12,
                                       "Frame3",
                                       {},
                                       {},
                                       Anchor::Fixed,
                                       "Option1"});
            design.tabOrder.push_back(name);
        }
    }
    design.tabOrder.insert(design.tabOrder.end(), {"Command1", "Command2", "Command3", "List1"});
    // On a small screen the help list gives all but one of its lines first.
    const auto list = std::find_if(design.controls.begin(), design.controls.end(),
                                   [](const ControlDesign& control) { return control.name == "List1"; });
    design.minimumHeight = design.height - (list->height - helpListLeast);
    return design;
}

} // namespace rivokal
