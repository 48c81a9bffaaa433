#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// The loan-cost window: the boxes of loans Α and Β side by side, the figures of both with their
// difference, the line that sums them up, and the buttons that compute, open each schedule and close.
// The boxes of Α are Text1..Text7 and those of Β Text8..Text14, in the order of their captions; the
// levy (Text3, Text10) is a box with a drop-down. The figures are Result1(row) for Α, Result2(row) for
// Β and Result3(row) for the difference.
runtime::WindowDesign loanCostDesign();

} // namespace rivokal
