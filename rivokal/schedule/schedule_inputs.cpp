/*
 * Runs the amortisation on a copy of the terms without the one-off and reads the last row's
 * period, or 0 without rows.
 */
#include "rivokal/schedule/schedule_inputs.h"

namespace rivokal {

int lastPeriodWithExtras(const ScheduleTerms& loan)
{
    ScheduleTerms extrasOnly = loan;
    extrasOnly.oneOff = 0;
    const finance::Schedule reached =
        finance::amortisationSchedule(extrasOnly.loan(), extrasOnly.prepayments(), extrasOnly.plan());
    return reached.rows.empty() ? 0 : reached.rows.back().period;
}

} // namespace rivokal
