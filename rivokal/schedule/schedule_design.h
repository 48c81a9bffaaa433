#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// The schedule window: the loan and its instalment at the top, the prepayments, the summary and what
// they save, the table beside the chart, and the buttons that recompute, save, print and close.
runtime::WindowDesign scheduleDesign();

} // namespace rivokal
