#include "rivokal/menu/menu_design.h"

#include <algorithm>
#include <array>

namespace rivokal {
namespace {

using namespace runtime;
using enum ControlKind;

// The options of «Συναρτήσεις» stand in three columns and four rows: index = 3 x row + column.
constexpr std::array columns = {360, 3960, 7200};
constexpr std::array rows = {360, 960, 1680, 2400};

// The frame «Δάνεια και καταθέσεις» below it holds the functions after them, in two wider columns
// and as many rows as they need, closer than those above, so that the menu still fits a small screen.
constexpr std::array laterColumns = {360, 5280};
constexpr int laterWidth = 4815;
constexpr int laterFirstRow = 330;
constexpr int rowHeight = 480;
constexpr int optionHeight = 375;
constexpr int helpListLeast = 420;          // two of its lines
constexpr int functionsBottom = 960 + 3135; // where «Συναρτήσεις» ends
constexpr int frameGap = 120;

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

// The place of an option of the later frame, at its row among them.
ControlDesign laterOption(std::size_t index, std::size_t row, const char* caption)
{
    return {OptionButton,
            optionName(index),
            caption,
            laterColumns[row % laterColumns.size()],
            laterFirstRow + rowHeight * static_cast<int>(row / laterColumns.size()),
            laterWidth,
            optionHeight,
            fonts::regular12,
            "Frame3",
            {},
            {},
            Anchor::Fixed,
            "Option1"};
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
            {Frame,  "Frame1",   "Συναρτήσεις",  120,  960, 10335, 3135, fonts::bold975},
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
        const std::size_t later = functions.size() - firstFrameFunctions;
        const int laterRows = static_cast<int>((later + laterColumns.size() - 1) / laterColumns.size());
        const int frameHeight = laterFirstRow + rowHeight * (laterRows - 1) + optionHeight + 195;
        const int shift = frameGap + frameHeight;
        // What stood below «Συναρτήσεις» moves down by the new frame, and the window grows by as much.
        for (ControlDesign& control : design.controls) {
            if (control.container.isEmpty() && control.top > functionsBottom) {
                control.top += shift;
            }
        }
        design.height += shift;
        design.controls.push_back({Frame, "Frame3", "Δάνεια και καταθέσεις", 120, functionsBottom + frameGap,
                                   10335, frameHeight, fonts::bold975});
        for (std::size_t row = 0; row < later; ++row) {
            design.controls.push_back(
                laterOption(firstFrameFunctions + row, row, functions[firstFrameFunctions + row].caption));
            design.tabOrder.push_back(optionName(firstFrameFunctions + row));
        }
    }
    design.tabOrder.insert(design.tabOrder.end(), {"Command1", "Command2", "Command3", "List1"});
    // On a small screen the help list gives all but two of its lines first.
    const auto list = std::find_if(design.controls.begin(), design.controls.end(),
                                   [](const ControlDesign& control) { return control.name == "List1"; });
    design.minimumHeight = design.height - (list->height - helpListLeast);
    return design;
}

} // namespace rivokal
