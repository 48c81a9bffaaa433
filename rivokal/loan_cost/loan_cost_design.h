#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// The loan-cost window: the boxes of loans Α and Β side by side in an area that scrolls, the table of
// both loans' figures with their difference (Table1), the lines that sum them up, and the buttons that
// compute, open each schedule, save, print and close. The boxes of Α are Text1..Text11 and those of Β
// Text12..Text22, in the order of LoanInput; the levy and the plan's type are boxes with a drop-down.
runtime::WindowDesign loanCostDesign();

} // namespace rivokal
