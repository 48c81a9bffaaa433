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
// Sans, which a machine without it shows instead, up to 16 % wider.
inline constexpr std::array<const char*, 2> designFamilies = {"Liberation Sans", "DejaVu Sans"};

// The font a control of the design is shown in.
QFont designFont(const FontDesign& design);

// The width a caption needs on one line in the font, in any of the design families: its width in
// Liberation Sans and the 16 % more that DejaVu Sans may take. Measured in the family shown alone, as
// a program that measured in DejaVu too would keep that font in memory (0,6 MiB) for this alone; the
// design check measures every caption in both and fails any that DejaVu would cut.
int captionWidth(const QString& caption, QFont font);

} // namespace runtime
