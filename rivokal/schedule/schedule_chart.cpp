#include "rivokal/schedule/schedule_chart.h"

#include "rivokal/schedule/schedule_report.h"
#include "runtime/numbers/numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rivokal {
namespace {

// One line of a panel: its values at periods 0, 1, 2, ... (in cents), its pen and its caption.
struct Series {
    std::vector<finance::Cents> values;
    Qt::PenStyle style;
    double width; // in line widths
    QString caption;
};

// A step of 1, 2 or 5 times a power of ten that divides 0..top into at most five parts.
double tickStep(double top)
{
    if (top <= 0) {
        return 1;
    }
    const double rough = top / 5;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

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

class Panel {
public:
    Panel(QPainter& painter, const QRectF& area, double periods, double top)
        : m_painter(painter), m_metrics(painter.font(), painter.device()), m_periods(std::max(periods, 1.0)),
          m_yStep(tickStep(top)), m_xStep(tickStep(m_periods))
    {
        m_top = std::max(std::ceil(top / m_yStep) * m_yStep, m_yStep);
        const double labelWidth =
            m_metrics.horizontalAdvance(runtime::numberText(m_top)) + m_metrics.height();
        m_plot =
            area.adjusted(labelWidth, m_metrics.height() * 2.5, -m_metrics.height(), -m_metrics.height() * 2);
    }

    void axes(const QString& title)
    {
        const QPen grid(QColor(0xC8, 0xC8, 0xC8), 0);
        const QPen axis(Qt::black, lineWidth());
        m_painter.setPen(Qt::black);
        const double line = m_metrics.height();
        m_painter.drawText(QRectF(m_plot.left(), m_plot.top() - 2.5 * line, m_plot.width(), line),
                           Qt::AlignLeft | Qt::AlignVCenter, title);
        for (int tick = 0; tick * m_yStep <= m_top * (1 + 1e-9); ++tick) {
            const double value = tick * m_yStep;
            const double y = yOf(value);
            m_painter.setPen(grid);
            m_painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
            m_painter.setPen(Qt::black);
            m_painter.drawText(QRectF(m_plot.left() - 10 * line, y - line / 2, 10 * line - line / 3, line),
                               Qt::AlignRight | Qt::AlignVCenter, runtime::numberText(value));
        }
        for (int tick = 0; tick * m_xStep <= m_periods * (1 + 1e-9); ++tick) {
            const double period = tick * m_xStep;
            const double x = xOf(period);
            m_painter.drawText(QRectF(x - 5 * line, m_plot.bottom() + line / 4, 10 * line, line),
                               Qt::AlignHCenter | Qt::AlignTop, runtime::numberText(period));
        }
        m_painter.drawText(QRectF(m_plot.left(), m_plot.bottom() + line, m_plot.width(), line),
                           Qt::AlignRight | Qt::AlignTop, "Περίοδος");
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
        const std::ptrdiff_t step =
            std::max<std::ptrdiff_t>(1, count / std::max<std::ptrdiff_t>(1, std::lround(m_plot.width())));
        QPainterPath path(pointAt(series, 0));
        for (std::ptrdiff_t at = step; at < count; at += step) {
            path.lineTo(pointAt(series, at));
        }
        path.lineTo(pointAt(series, count - 1));
        m_painter.setPen(pen(series));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(path);
    }

    // The captions of the lines, each after a sample of its pen, along the top of the plot.
    void legend(const std::vector<Series>& lines)
    {
        const double line = m_metrics.height();
        double x = m_plot.left();
        const double y = m_plot.top() - line;
        for (const Series& series : lines) {
            m_painter.setPen(pen(series));
            m_painter.drawLine(QPointF(x, y), QPointF(x + 2.5 * line, y));
            x += 3 * line;
            m_painter.setPen(Qt::black);
            const double width = m_metrics.horizontalAdvance(series.caption);
            m_painter.drawText(QRectF(x, y - line / 2, width + line, line), Qt::AlignLeft | Qt::AlignVCenter,
                               series.caption);
            x += width + 1.5 * line;
        }
    }

private:
    double lineWidth() const { return std::max(1.0, m_metrics.height() / 12); }

    QPen pen(const Series& series) const
    {
        QPen shown(Qt::black, series.width * lineWidth(), series.style);
        shown.setCapStyle(Qt::FlatCap);
        return shown;
    }

    double xOf(double period) const { return m_plot.left() + m_plot.width() * period / m_periods; }
    double yOf(double value) const { return m_plot.bottom() - m_plot.height() * value / m_top; }

    QPointF pointAt(const Series& series, std::ptrdiff_t at) const
    {
        return {xOf(static_cast<double>(at)),
                yOf(static_cast<double>(series.values[static_cast<std::size_t>(at)]) / 100)};
    }

    QPainter& m_painter;
    const QFontMetricsF m_metrics;
    const double m_periods;
    const double m_yStep;
    const double m_xStep;
    double m_top;
    QRectF m_plot;
};

// The balance from the amount at period 0 to each row's end.
std::vector<finance::Cents> balances(const finance::Schedule& schedule)
{
    std::vector<finance::Cents> values;
    values.reserve(schedule.rows.size() + 1);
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

void drawPanel(QPainter& painter,
               const QRectF& area,
               double periods,
               const QString& title,
               const std::vector<Series>& lines)
{
    Panel panel(painter, area, periods, topOf(lines));
    panel.axes(title);
    for (const Series& series : lines) {
        panel.draw(series);
    }
    panel.legend(lines);
}

} // namespace

void drawScheduleChart(QPainter& painter, const QRectF& area, const ScheduleReport& report)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const auto periods = static_cast<double>(report.withoutPrepayments.rows.size());
    const QRectF upper(area.left(), area.top(), area.width(), area.height() / 2);
    const QRectF lower(area.left(), upper.bottom(), area.width(), area.height() / 2);
    drawPanel(painter, upper, periods, "Υπόλοιπο στο τέλος κάθε περιόδου",
              {{balances(report.schedule), Qt::SolidLine, 2.5, "Με προπληρωμές"},
               {balances(report.withoutPrepayments), Qt::DashLine, 1.5, "Χωρίς προπληρωμές"}});
    drawPanel(painter, lower, periods, "Τόκος και χρεολύσιο κάθε δόσης",
              {{parts(report.schedule, &finance::ScheduleRow::interest), Qt::DotLine, 2, "Τόκος"},
               {parts(report.schedule, &finance::ScheduleRow::principal), Qt::SolidLine, 2, "Χρεολύσιο"}});
    painter.restore();
}

} // namespace rivokal
