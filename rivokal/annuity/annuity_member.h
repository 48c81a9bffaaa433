#pragma once

#include <QString>
#include <span>
#include <vector>

namespace rivokal {

struct Place {
    int left, top;
};

// One input of an annuity window: the caption of its label and where the label and its text box
// stand, both at the same top.
struct AnnuityBox {
    const char* caption;
    int labelLeft;
    int textLeft;
    int top;
};

// What one annuity window is: its design's own places and captions, and the question it answers.
// Every member shares the rest: the sizes of the controls, the buttons' captions, and that its second
// box takes whole numbers only.
struct AnnuityMember {
    const char* name;
    const char* caption;
    int width, height;             // client area, twips
    std::vector<AnnuityBox> boxes; // Text1 first
    Place command1, command2, frame1;
    double (*call)(std::span<const double> box); // the financial function of the box values
    double (*transform)(double result);
    const char* prefix;
    QString (*number)(double value); // the text of the transformed result
    const char* suffix;
};

} // namespace rivokal
