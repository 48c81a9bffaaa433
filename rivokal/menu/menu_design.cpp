#include "rivokal/menu/menu_design.h"

#include <array>

namespace rivokal {
namespace {

using namespace runtime;
using enum ControlKind;

// The options stand in three columns and four rows: index = 3 x row + column.
constexpr std::array columns = {360, 3960, 7200};
constexpr std::array rows = {360, 960, 1680, 2400};

int optionWidth(std::size_t index)
{
    switch (index) {
    case 3:
        return 3615;
    case 6:
        return 3135;
    default:
        return 2775;
    }
}

QString optionName(std::size_t index)
{
    return QStringLiteral("Option1(%1)").arg(index);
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
                                              1560,  240, 6975,  375, fonts::bold12, {}, {}, colours::windowFrame},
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
    for (std::size_t index = 0; index < functions.size(); ++index) {
        design.controls.push_back({OptionButton, optionName(index), functions[index].caption,
                                   columns[index % 3], rows[index / 3], optionWidth(index), 375,
                                   fonts::regular12, "Frame1"});
        design.tabOrder.push_back(optionName(index));
    }
    design.tabOrder.insert(design.tabOrder.end(), {"Command1", "Command2", "Command3", "List1"});
    return design;
}

} // namespace rivokal
