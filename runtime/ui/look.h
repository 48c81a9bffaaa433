#pragma once

#include <QFont>

namespace runtime {

// The look every window is designed for: the Fusion style with a fixed light palette, and
// Liberation Sans standing in for the designs' "MS Sans Serif". Call once after QApplication.
void installLookAndFeel();

// A font of the family the designs are shown in, Liberation Sans, asked for by its own name: a family
// the machine lacks, such as the designs' "MS Sans Serif", costs a look-up through fontconfig for
// every size and weight, and the first window waits for each of them.
QFont designFont();

} // namespace runtime
