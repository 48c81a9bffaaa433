#pragma once

#include <QRectF>

class QPainter;

namespace rivokal {

struct ScheduleReport;

// The chart of a schedule, in black and greys on white so that it reads in greyscale and on paper:
// above, the balance at the end of each period, solid, with the loan without prepayments dashed
// beside it; below, the interest (dotted) against the principal part (solid) of each instalment.
// Each panel has its legend; axis numbers are number texts in the locale's numbers.
// Draws with the painter's font, on any device: the window, a PDF page, a printer.
void drawScheduleChart(QPainter& painter, const QRectF& area, const ScheduleReport& report);

} // namespace rivokal
