#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// The loan-transfer window: the boxes of the current loan (Text1..Text5: balance, rate, levy, months
// left, early-repayment fee) and of the offer (Text6..Text11: rate, levy, months, costs in €, costs as a
// share, monthly fee) with the choice of how the costs are paid (Option1(0) today, Option1(1) added),
// beside the table of both columns (Table1) and the lines that sum them up (Label3); under them the
// footnote and the buttons that compute, open each schedule, save, print and close. Each levy is a box with a
// drop-down.
runtime::WindowDesign transferDesign();

} // namespace rivokal
