/*
 * Pairs the schedule's title with two callbacks, so that the CSV or the pages are made only when
 * asked for.
 */
#include "rivokal/schedule/schedule_file.h"

#include "rivokal/schedule/schedule_csv.h"
#include "rivokal/schedule/schedule_pages.h"

namespace rivokal {

Printable schedulePrintable(const ScheduleReport& report)
{
    return {"Πίνακας εξόφλησης", [&report] { return scheduleCsv(report); },
            [&report](QPagedPaintDevice& device) { paintSchedulePages(device, report); }};
}

} // namespace rivokal
