#pragma once

#include "runtime/ui/design.h"

#include <QString>
#include <vector>

namespace rivokal {

struct Place {
    int left, top;
};

// One input of an annuity window: the caption of its label and where the label and its text box
// stand, both at the same top.
struct AnnuityBox {
    QString caption;
    int labelLeft;
    int textLeft;
    int top;
};

// What sets one annuity window's design apart: its name, caption, size and places. Every annuity
// window shares the rest: the sizes of the controls and the buttons' captions.
struct AnnuityLayout {
    QString name;
    QString caption;
    int width, height;             // client area, twips
    std::vector<AnnuityBox> boxes; // Text1 first
    Place command1, command2, frame1;
};

// The design of an annuity window: the layout's places and captions in the shape all of them share.
runtime::WindowDesign annuityDesign(const AnnuityLayout& layout);

} // namespace rivokal
