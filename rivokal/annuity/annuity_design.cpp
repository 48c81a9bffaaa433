#include "rivokal/annuity/annuity_design.h"

#include <array>

namespace rivokal {

using namespace runtime;
using enum ControlKind;

WindowDesign annuityDesign(const AnnuityMember& member)
{
    static constexpr std::array labels{"Label1", "Label2", "Label3", "Label4"};
    static constexpr std::array texts{"Text1", "Text2", "Text3", "Text4"};
    static constexpr std::array labelWidths{1335, 2055, 1815, 1815};

    WindowDesign design{member.name,
                        member.caption,
                        member.width,
                        member.height,
                        colours::inactiveCaptionText,
                        WindowStyle::Fixed,
                        Placement::CentreOfScreen,
                        {},
                        {},
                        "Text1",
                        "Command1"};
    for (std::size_t at = 0; at < member.boxes.size(); ++at) {
        const AnnuityBox& box = member.boxes[at];
        design.controls.push_back({Label, labels.at(at), box.caption, box.labelLeft, box.top,
                                   labelWidths.at(at), 255, fonts::bold975});
        design.controls.push_back({TextBox, texts.at(at), "", box.textLeft, box.top, 735, 285});
        design.tabOrder.push_back(texts.at(at));
    }
    // clang-format off
    design.controls.insert(design.controls.end(), {
        {Button, "Command1", "Υπολογισμός", member.command1.left, member.command1.top, 1215, 495},
        {Button, "Command2", "Έξοδος",      member.command2.left, member.command2.top, 1215, 495},
        {Frame,  "Frame1",   "Αποτέλεσμα",  member.frame1.left,   member.frame1.top,   4455, 975, fonts::regular975},
        {Label,  "Label5",   "",            120,                  240,                 4215, 615, fonts::bold825, "Frame1"},
    });
    // clang-format on
    design.tabOrder.insert(design.tabOrder.end(), {"Command1", "Command2"});
    return design;
}

} // namespace rivokal
