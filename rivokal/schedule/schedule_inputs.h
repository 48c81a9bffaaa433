#pragma once

#include "rivokal/schedule/schedule_report.h"

namespace rivokal {

// The period of the last row the loan reaches with its extra amounts alone: a one-off at or after it
// would go unused, since that row pays what is left.
int lastPeriodWithExtras(const ScheduleTerms& loan);

} // namespace rivokal
