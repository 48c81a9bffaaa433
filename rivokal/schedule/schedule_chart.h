#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace rivokal {

struct ScheduleReport;

// The chart of a schedule, in black and greys on white so that it reads in greyscale and on paper:
// above, the balance at the end of each period; below, the interest (dotted) against the principal part
// (solid) of each instalment; in the report's yearly view, of each year. With prepayments, the loan without
// them is drawn beside, dashed and thinner, in both. Each panel has a legend of the lines it draws, in as
// many rows as it needs; axis numbers are number texts in the locale's numbers. Draws with the painter's
// font, on any device: the window, a PDF page, a printer.
void drawScheduleChart(QPainter& painter, const QRectF& area, const ScheduleReport& report);

// What the chart shows, in words, for a screen reader: the balance falling from the amount to 0 over
// the periods (or years) of the loan and, with prepayments, over those they leave; then each panel's
// title and the lines it draws with their pens, "Τόκος (στικτή γραμμή)".
QString scheduleChartText(const ScheduleReport& report);

} // namespace rivokal
