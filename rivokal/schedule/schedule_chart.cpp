/*
 * Draws a loan schedule as two stacked line panels, balance above and interest with principal
 * below, and puts the same content into a sentence. Both entry points first pick rows per
 * instalment or per year, then have chartPanels turn them into titled series, so the picture and
 * the text name the same lines. Money stays in cents in the series and is divided by 100 only when
 * it is scaled or plotted. For each panel, a Panel object fixes scales, legend rows and plot
 * rectangle in its constructor; axes, draw and legend then only read them. Axes go first so that
 * the curves lie over the grid.
 */
#include "rivokal/schedule/schedule_chart.h"

#include "rivokal/schedule/schedule_report.h"
#include "rivokal/window/count_text.h"
#include "runtime/numbers/numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rivokal {
namespace {

// One line of a panel: its values at periods 0, 1, 2, ... (in cents), its pen and its caption.
struct Series {
    std::vector<finance::Cents> values;
    Qt::PenStyle style;
    // A multiplier of Panel::lineWidth(), so the proportions between lines hold at any font size
    // or resolution.
    double width; // in line widths
    QString caption;
};

// A step of 1, 2 or 5 times a power of ten that divides 0..top into at most five parts.
double tickStep(double top)
{
    // log10 below needs a positive number; a panel whose values are all zero gets a step of 1.
    if (top <= 0) {
        return 1;
    }
    const double rough = top / 5;
    // The power of ten at or below the rough step. A top of 1234.56 gives rough 246.9 and power
    // 100; 100 and 200 are too small, so the step is 500.
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // Reached when the rough step is over five powers: a top of 360 gives rough 72 and power 10,
    // so the step is 100.
    return 10 * power;
}

// The largest value of all the lines, in whole currency units rather than cents. It starts from 0,
// so empty lines leave it at 0 and the result is never negative.
double topOf(const std::vector<Series>& lines)
{
    finance::Cents top = 0;
    for (const Series& line : lines) {
        if (!line.values.empty()) {
            top = std::max(top, *std::max_element(line.values.begin(), line.values.end()));
        }
    }
    return static_cast<double>(top) / 100;
}

// The lines of a legend: one entry for each caption and pen, as many to a row as fit the width.
std::vector<std::vector<const Series*>>
legendRows(const std::vector<Series>& lines, const QFontMetricsF& metrics, double width)
{
    // The entries point into the caller's lines, which must outlive the result and must not be
    // resized meanwhile.
    std::vector<const Series*> entries;
    for (const Series& series : lines) {
        // Interest and principal without prepayments share caption and pen, so the two lines take
        // one entry.
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const Series* entry) {
            return entry->caption == series.caption && entry->style == series.style;
        });
        if (!listed) {
            entries.push_back(&series);
        }
    }
    // Starts with one row, so even a legend without entries takes up a row's height.
    std::vector<std::vector<const Series*>> rows(1);
    double x = 0;
    for (const Series* entry : entries) {
        // Three line heights hold the pen sample and the gap after it. This and the 1.5 heights
        // between entries must match the advances in legend(), or rows would break in the wrong
        // place.
        const double entryWidth = 3 * metrics.height() + metrics.horizontalAdvance(entry->caption);
        // An entry wider than the whole width stays in the row it would begin; without the x > 0
        // test it would leave an empty row before it.
        if (x > 0 && x + entryWidth > width) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(entry);
        x += entryWidth + 1.5 * metrics.height();
    }
    return rows;
}

// One panel: maps periods and amounts to a rectangle and draws axes, curves and legend there. It
// changes the painter's pen and brush without restoring them, and keeps pointers into the lines it
// was given, so those must live as long as the panel.
class Panel {
public:
    // At least one period keeps xOf from dividing by zero for an empty schedule. The metrics are
    // taken for the painter's device, so text measures right on a printer as on the screen.
    Panel(QPainter& painter, const QRectF& area, double periods, const std::vector<Series>& lines)
        : m_painter(painter), m_metrics(painter.font(), painter.device()), m_periods(std::max(periods, 1.0)),
          m_yStep(tickStep(topOf(lines))), m_xStep(tickStep(m_periods))
    {
        // Rounds the axis up to a whole step, so the highest grid line is the plot's upper edge:
        // 1234.56 with step 500 gives 1500. The minimum of one step keeps yOf from dividing by
        // zero when all values are zero.
        m_top = std::max(std::ceil(topOf(lines) / m_yStep) * m_yStep, m_yStep);
        const double line = m_metrics.height();
        const double labelWidth = m_metrics.horizontalAdvance(runtime::numberText(m_top)) + line;
        // The legend is laid out before the plot rectangle because its number of rows decides how
        // much height is left.
        m_legend = legendRows(lines, m_metrics, area.width() - labelWidth - line);
        // One line for the title, one for each legend row and half a line of gap; axes() and
        // legend() count back from the plot's top by the same sum.
        const double above = line * (1.5 + static_cast<double>(m_legend.size()));
        m_plot = area.adjusted(labelWidth, above, -line, -line * 2);
    }

    void axes(const QString& title, const QString& along)
    {
        // Width 0 is Qt's cosmetic pen, one device pixel wide whatever the scale.
        const QPen grid(QColor(0xC8, 0xC8, 0xC8), 0);
        const QPen axis(Qt::black, lineWidth());
        m_painter.setPen(Qt::black);
        const double line = m_metrics.height();
        const double above = line * (1.5 + static_cast<double>(m_legend.size()));
        m_painter.drawText(QRectF(m_plot.left(), m_plot.top() - above, m_plot.width(), line),
                           Qt::AlignLeft | Qt::AlignVCenter, title);
        // The tolerance keeps the last tick when rounding puts tick * step a hair above the top.
        // Multiplying an integer, instead of adding steps up, keeps errors from accumulating.
        for (int tick = 0; tick * m_yStep <= m_top * (1 + 1e-9); ++tick) {
            const double value = tick * m_yStep;
            const double y = yOf(value);
            m_painter.setPen(grid);
            m_painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
            m_painter.setPen(Qt::black);
            m_painter.drawText(QRectF(m_plot.left() - 10 * line, y - line / 2, 10 * line - line / 3, line),
                               Qt::AlignRight | Qt::AlignVCenter, runtime::numberText(value));
        }
        // Unlike the amounts, the periods are not rounded up to a step: 36 periods have step 10,
        // so the numbers stop at 30 and the axis runs on to 36.
        for (int tick = 0; tick * m_xStep <= m_periods * (1 + 1e-9); ++tick) {
            const double period = tick * m_xStep;
            const double x = xOf(period);
            m_painter.drawText(QRectF(x - 5 * line, m_plot.bottom() + line / 4, 10 * line, line),
                               Qt::AlignHCenter | Qt::AlignTop, runtime::numberText(period));
        }
        m_painter.drawText(QRectF(m_plot.left(), m_plot.bottom() + line, m_plot.width(), line),
                           Qt::AlignRight | Qt::AlignTop, along);
        // The axes come after the grid, which would otherwise cross them in grey.
        m_painter.setPen(axis);
        m_painter.drawLine(m_plot.bottomLeft(), m_plot.bottomRight());
        m_painter.drawLine(m_plot.bottomLeft(), m_plot.topLeft());
    }

    // The line through the values, one point per device unit at most: 32,767 periods draw at once.
    void draw(const Series& series)
    {
        if (series.values.empty()) {
            return;
        }
        const auto count = static_cast<std::ptrdiff_t>(series.values.size());
        // Integer division, so short series keep every point: 361 values over 600 units give step
        // 1, and 32,768 values give step 54. The inner maximum guards against a plot without
        // width.
        const std::ptrdiff_t step =
            std::max<std::ptrdiff_t>(1, count / std::max<std::ptrdiff_t>(1, std::lround(m_plot.width())));
        // A single path lets the dash pattern run on across the points; separate segments would
        // restart it at each one.
        QPainterPath path(pointAt(series, 0));
        for (std::ptrdiff_t at = step; at < count; at += step) {
            path.lineTo(pointAt(series, at));
        }
        // The stride can jump over the last value, so it is added on its own; where it was already
        // reached, this adds only a segment of no length.
        path.lineTo(pointAt(series, count - 1));
        m_painter.setPen(pen(series));
        // A brush left set on the painter would fill the area under the curve.
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(path);
    }

    // The captions of the lines, each after a sample of its pen, in rows above the plot.
    void legend()
    {
        const double line = m_metrics.height();
        // The middle of the first row, just under the title; samples are drawn on it and captions
        // centred around it.
        double y = m_plot.top() - line * (0.5 + static_cast<double>(m_legend.size())) + line / 2;
        for (const std::vector<const Series*>& row : m_legend) {
            double x = m_plot.left();
            for (const Series* series : row) {
                m_painter.setPen(pen(*series));
                m_painter.drawLine(QPointF(x, y), QPointF(x + 2.5 * line, y));
                x += 3 * line;
                m_painter.setPen(Qt::black);
                const double width = m_metrics.horizontalAdvance(series->caption);
                m_painter.drawText(QRectF(x, y - line / 2, width + line, line),
                                   Qt::AlignLeft | Qt::AlignVCenter, series->caption);
                x += width + 1.5 * line;
            }
            y += line;
        }
    }

private:
    // Follows the font height, so lines thicken with the text on fine devices, but never goes
    // below one unit: a height of 24 gives 2.
    double lineWidth() const { return std::max(1.0, m_metrics.height() / 12); }

    QPen pen(const Series& series) const
    {
        QPen shown(Qt::black, series.width * lineWidth(), series.style);
        // Qt's default square cap would lengthen every dash and dot at both ends and narrow the
        // gaps that tell the pens apart.
        shown.setCapStyle(Qt::FlatCap);
        return shown;
    }

    double xOf(double period) const { return m_plot.left() + m_plot.width() * period / m_periods; }
    // Device y grows downwards, so 0 lies on the plot's bottom and m_top on its upper edge.
    double yOf(double value) const { return m_plot.bottom() - m_plot.height() * value / m_top; }

    QPointF pointAt(const Series& series, std::ptrdiff_t at) const
    {
        return {xOf(static_cast<double>(at)),
                yOf(static_cast<double>(series.values[static_cast<std::size_t>(at)]) / 100)};
    }

    QPainter& m_painter;
    const QFontMetricsF m_metrics;
    // Must stay declared before m_xStep, which is initialised from it; members are initialised in
    // declaration order.
    const double m_periods;
    const double m_yStep;
    const double m_xStep;
    double m_top;
    std::vector<std::vector<const Series*>> m_legend;
    QRectF m_plot;
};

// The balance from the amount at period 0 to each row's end.
std::vector<finance::Cents> balances(const finance::Schedule& schedule)
{
    std::vector<finance::Cents> values;
    values.reserve(schedule.rows.size() + 1);
    // An empty schedule still yields one value, 0, so scheduleChartText can take front() without a
    // check.
    values.push_back(schedule.rows.empty() ? 0 : schedule.rows.front().opening);
    for (const finance::ScheduleRow& row : schedule.rows) {
        values.push_back(row.closing);
    }
    return values;
}

// A part of each instalment, from period 1 on; period 0 repeats period 1 so that the line starts at
// the axis.
std::vector<finance::Cents> parts(const finance::Schedule& schedule,
                                  finance::Cents finance::ScheduleRow::*part)
{
    // Stays empty for a schedule without rows; topOf and draw both skip such a line.
    std::vector<finance::Cents> values;
    values.reserve(schedule.rows.size() + 1);
    for (const finance::ScheduleRow& row : schedule.rows) {
        if (values.empty()) {
            values.push_back(row.*part);
        }
        values.push_back(row.*part);
    }
    return values;
}

// A panel of the chart: its title and its lines.
struct PanelLines {
    QString title;
    std::vector<Series> lines;
};

// The years of a schedule as rows of one: each opens with the balance the year before left, pays the
// year's sums and ends with its balance.
finance::Schedule yearRows(const std::vector<finance::YearTotals>& years, const finance::Schedule& schedule)
{
    // The totals are carried over unchanged, because chartPanels and scheduleChartText read
    // totals.prepayments from the yearly schedule too.
    finance::Schedule made{schedule.instalment, {}, schedule.totals, {}};
    finance::Cents opening = schedule.rows.empty() ? 0 : schedule.rows.front().opening;
    for (const finance::YearTotals& year : years) {
        made.rows.push_back({year.year, opening, year.totals.instalments, year.totals.interest,
                             year.totals.principal, year.totals.prepayments, year.closing});
        opening = year.closing;
    }
    return made;
}

// The two schedules the chart draws, a row per instalment or per year as the view shows them.
struct Drawn {
    finance::Schedule made;
    finance::Schedule without;
};

// The report already holds the yearly totals of its own schedule; those of the loan without
// prepayments are worked out here.
Drawn drawn(const ScheduleReport& report)
{
    if (report.view == ScheduleView::PerYear) {
        return {yearRows(report.years, report.schedule),
                yearRows(yearlyTotals(report, report.withoutPrepayments), report.withoutPrepayments)};
    }
    return {report.schedule, report.withoutPrepayments};
}

// What the chart draws: the loan without prepayments alone when there are none, both when there are
// some, the loan without them dashed and thinner.
std::vector<PanelLines> chartPanels(const ScheduleReport& report, const Drawn& shown)
{
    const finance::Schedule& made = shown.made;
    const finance::Schedule& without = shown.without;
    const auto interest = &finance::ScheduleRow::interest;
    const auto principal = &finance::ScheduleRow::principal;
    const bool yearly = report.view == ScheduleView::PerYear;
    const QString balance = yearly ? "Υπόλοιπο στο τέλος κάθε έτους" : "Υπόλοιπο στο τέλος κάθε περιόδου";
    const QString paid = yearly ? "Τόκος και χρεολύσιο κάθε έτους" : "Τόκος και χρεολύσιο κάθε δόσης";
    if (made.totals.prepayments == 0) {
        return {{balance, {{balances(without), Qt::SolidLine, 2.5, "Χωρίς προπληρωμές"}}},
                {paid,
                 {{parts(without, interest), Qt::DotLine, 2, "Τόκος"},
                  {parts(without, principal), Qt::SolidLine, 2, "Χρεολύσιο"}}}};
    }
    return {{balance,
             {{balances(made), Qt::SolidLine, 2.5, "Με προπληρωμές"},
              {balances(without), Qt::DashLine, 1.5, "Χωρίς προπληρωμές"}}},
            {paid,
             {{parts(made, interest), Qt::DotLine, 2, "Τόκος"},
              {parts(made, principal), Qt::SolidLine, 2, "Χρεολύσιο"},
              {parts(without, interest), Qt::DashLine, 1, "Χωρίς προπληρωμές"},
              {parts(without, principal), Qt::DashLine, 1, "Χωρίς προπληρωμές"}}}};
}

// The pen in words for the screen reader. The default stands for the solid line, the only other
// style chartPanels uses; a new style there needs its own case here.
QString styleName(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return "διακεκομμένη γραμμή";
    case Qt::DotLine:
        return "στικτή γραμμή";
    default:
        return "συνεχής γραμμή";
    }
}

} // namespace

void drawScheduleChart(QPainter& painter, const QRectF& area, const ScheduleReport& report)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const Drawn schedules = drawn(report);
    // Both panels span the loan without prepayments, so the two schedules share one scale and an
    // earlier payoff shows as a shorter line. A schedule with more rows than this would run past
    // the plot's right edge.
    const auto periods = static_cast<double>(schedules.without.rows.size());
    double top = area.top();
    for (const PanelLines& shown : chartPanels(report, schedules)) {
        Panel panel(painter, QRectF(area.left(), top, area.width(), area.height() / 2), periods, shown.lines);
        panel.axes(shown.title, report.view == ScheduleView::PerYear ? "Έτος" : "Περίοδος");
        for (const Series& series : shown.lines) {
            panel.draw(series);
        }
        panel.legend();
        top += area.height() / 2;
    }
    painter.restore();
}

QString scheduleChartText(const ScheduleReport& report)
{
    const Drawn schedules = drawn(report);
    const bool yearly = report.view == ScheduleView::PerYear;
    const auto span = [yearly](const finance::Schedule& schedule) {
        const auto count = static_cast<long long>(schedule.rows.size());
        return yearly ? countText(count, "έτος", "έτη") : countText(count, "περίοδο", "περιόδους");
    };
    QString shows =
        QString("Το υπόλοιπο πέφτει από %1 σε 0 σε %2")
            .arg(runtime::centsText(balances(schedules.without).front()), span(schedules.without));
    // Adds the second length only with prepayments, the same condition by which chartPanels draws
    // both loans.
    if (schedules.made.totals.prepayments != 0) {
        shows += QString(", με τις προπληρωμές σε %1").arg(span(schedules.made));
    }
    QStringList panels{shows};
    for (const PanelLines& shown : chartPanels(report, schedules)) {
        QStringList captions;
        for (const Series& series : shown.lines) {
            const QString caption = QString("%1 (%2)").arg(series.caption, styleName(series.style));
            // Lines with the same caption and pen are named once, as in the drawn legend.
            if (!captions.contains(caption)) {
                captions << caption;
            }
        }
        panels << shown.title + ": " + captions.join(", ");
    }
    return panels.join(". ") + '.';
}

} // namespace rivokal
