#pragma once

#include "runtime/ui/design.h"

#include <QFont>
#include <array>

namespace runtime {

// The look every window is designed for: the Fusion style with a fixed light palette, and
// Liberation Sans standing in for the designs' "MS Sans Serif". Call once after QApplication.
void installLookAndFeel();

// A font of the family the designs are shown in, Liberation Sans, asked for by its own name: a family
// the machine lacks, such as the designs' "MS Sans Serif", costs a look-up through fontconfig for
// every size and weight, and the first window waits for each of them.
QFont designFont();

// The families every caption must fit: Liberation Sans, which the designs are shown in, and DejaVu
// Sans, which a machine without it shows instead, wider by up to a sixth.
inline constexpr std::array<const char*, 2> designFamilies = {"Liberation Sans", "DejaVu Sans"};

// The font a control of the design is shown in.
QFont designFont(const FontDesign& design);

// The width a caption takes on one line in the font, at its widest in any of the design families.
int captionWidth(const QString& caption, QFont font);

} // namespace runtime
