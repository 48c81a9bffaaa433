#pragma once

#include "rivokal/window/saving.h"

namespace rivokal {

struct ScheduleReport;

// The schedule as the saving path takes it: «Πίνακας εξόφλησης», its CSV and its pages. It refers to the
// report, which must outlast it.
Printable schedulePrintable(const ScheduleReport& report);

} // namespace rivokal
