#pragma once

class QPagedPaintDevice;

namespace rivokal {

struct ScheduleReport;

// The schedule on pages: the terms, the summary with what the prepayments save and the chart on the
// first page,
// then the table with its header on every page, and "Σελίδα x από y" at the foot of each. The same
// pages go to a PDF file and to a printer.
void paintSchedulePages(QPagedPaintDevice& device, const ScheduleReport& report);

} // namespace rivokal
