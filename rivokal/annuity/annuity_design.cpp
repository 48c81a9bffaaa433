/*
 * Builds a window design from an AnnuityLayout: a label and a text box for each input, then the
 * two buttons and the result frame. Controls and tab order grow together, so the focus passes
 * through the boxes first and the buttons last.
 */
#include "rivokal/annuity/annuity_design.h"

#include <array>

namespace rivokal {

using namespace runtime;
using enum ControlKind;

WindowDesign annuityDesign(const AnnuityLayout& layout)
{
    // One width for each input in order. at() throws std::out_of_range beyond the fourth, so a
    // layout may have four boxes at most.
    static constexpr std::array labelWidths{1365, 2055, 1815, 1815};

    WindowDesign design{layout.name,
                        layout.caption,
                        layout.width,
                        layout.height,
                        colours::inactiveCaptionText,
                        WindowStyle::Fixed,
                        Placement::CentreOfScreen,
                        {},
                        {},
                        "Text1",
                        "Command1"};
    for (std::size_t at = 0; at < layout.boxes.size(); ++at) {
        const AnnuityBox& box = layout.boxes[at];
        // Names count from 1. Four boxes end at Label4, which leaves Label5 free for the result.
        const QString number = QString::number(at + 1);
        design.controls.push_back({Label, "Label" + number, box.caption, box.labelLeft, box.top,
                                   labelWidths.at(at), 255, fonts::bold975});
        design.controls.push_back({TextBox, "Text" + number, "", box.textLeft, box.top, 735, 285});
        design.tabOrder.push_back("Text" + number);
    }
    // clang-format off
    design.controls.insert(design.controls.end(), {
        {Button, "Command1", "Υπολογισμός", layout.command1.left, layout.command1.top, 1245, 495},
        {Button, "Command2", "Έξοδος",      layout.command2.left, layout.command2.top, 1245, 495},
        {Frame,  "Frame1",   "Αποτέλεσμα",  layout.frame1.left,   layout.frame1.top,   4455, 975, fonts::regular975},
        {Label,  "Label5",   "",            120,                  240,                 4215, 615, fonts::bold825, "Frame1"},
    });
    // clang-format on
    design.tabOrder.insert(design.tabOrder.end(), {"Command1", "Command2"});
    return design;
}

} // namespace rivokal
