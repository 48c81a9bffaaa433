#include "rivokal/schedule/schedule_pages.h"

#include "rivokal/schedule/schedule_chart.h"
#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace rivokal {
namespace {

QFont pageFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class Pages {
public:
    Pages(QPagedPaintDevice& device, const ScheduleReport& report)
        : m_device(device), m_report(report), m_painter(&device),
          m_area(0, 0, device.width(), device.height())
    {
        m_painter.setFont(pageFont(9));
        m_line = QFontMetricsF(m_painter.font(), &device).height() * 1.3;
        const double tableHeight = m_area.height() - 3 * m_line; // the header and the foot
        m_linesPerPage = std::max<qsizetype>(1, static_cast<qsizetype>(tableHeight / m_line));
        const qsizetype lines = tableLines(report.schedule);
        m_pages = 1 + static_cast<int>((lines + m_linesPerPage - 1) / m_linesPerPage);
    }

    void paint()
    {
        firstPage();
        const qsizetype lines = tableLines(m_report.schedule);
        for (qsizetype first = 0; first < lines; first += m_linesPerPage) {
            m_device.newPage();
            ++m_page;
            tablePage(first, std::min(lines, first + m_linesPerPage));
        }
        m_painter.end();
    }

private:
    void firstPage()
    {
        double y = m_area.top();
        m_painter.setFont(pageFont(14, true));
        m_painter.drawText(QRectF(m_area.left(), y, m_area.width(), 2 * m_line), Qt::AlignLeft | Qt::AlignTop,
                           "Πίνακας εξόφλησης");
        y += 2 * m_line;
        m_painter.setFont(pageFont(9));
        for (const SummaryLine& line : loanTerms(m_report)) {
            summaryLine(y, line);
            y += m_line;
        }
        y += m_line;
        const Summary shown = summary(m_report);
        m_painter.setFont(pageFont(9, true));
        summaryLine(y, {{}, shown.columns});
        y += m_line;
        m_painter.setFont(pageFont(9));
        for (const SummaryLine& line : shown.lines) {
            summaryLine(y, line);
            y += m_line;
        }
        y += m_line / 2;
        text(QRectF(m_area.left(), y, m_area.width(), m_line), Qt::AlignLeft, shown.outcome);
        y += 2 * m_line;
        drawScheduleChart(
            m_painter, QRectF(m_area.left(), y, m_area.width(), m_area.bottom() - 2 * m_line - y), m_report);
        foot();
    }

    void tablePage(qsizetype first, qsizetype end)
    {
        double y = m_area.top();
        m_painter.setFont(pageFont(9, true));
        cells(y, scheduleHeader());
        y += m_line;
        m_painter.drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
        for (qsizetype line = first; line < end; ++line) {
            const bool totals = isTotalsLine(m_report.schedule, line);
            m_painter.setFont(pageFont(9, totals));
            if (totals) {
                m_painter.drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
            }
            cells(y, lineTexts(m_report.schedule, line));
            y += m_line;
        }
        m_painter.setFont(pageFont(9));
        foot();
    }

    // A caption on the left and its values to the right, in columns of three tenths of the width.
    void summaryLine(double y, const SummaryLine& line)
    {
        const double width = m_area.width() * 0.3;
        text(QRectF(m_area.left(), y, m_area.width() - 2 * width, m_line), Qt::AlignLeft, line.caption);
        for (qsizetype column = 0; column < line.values.size(); ++column) {
            const double left = m_area.right() - (2 - static_cast<double>(column)) * width;
            text(QRectF(left, y, width, m_line), Qt::AlignRight, line.values.at(column));
        }
    }

    // One line of the table: Α/Α in a narrow column, the six sums of money in equal ones.
    void cells(double y, const QStringList& texts)
    {
        const double first = m_area.width() * 0.1;
        const double width = (m_area.width() - first) / (scheduleColumns - 1);
        for (int column = 0; column < scheduleColumns; ++column) {
            const double left = column == 0 ? m_area.left() : m_area.left() + first + (column - 1) * width;
            text(QRectF(left, y, (column == 0 ? first : width) - m_line / 4, m_line), Qt::AlignRight,
                 texts.at(column));
        }
    }

    void foot()
    {
        text(QRectF(m_area.left(), m_area.bottom() - m_line, m_area.width(), m_line), Qt::AlignHCenter,
             QString("Σελίδα %1 από %2").arg(m_page).arg(m_pages));
    }

    void text(const QRectF& box, Qt::Alignment alignment, const QString& shown)
    {
        m_painter.drawText(box, alignment | Qt::AlignVCenter, shown);
    }

    QPagedPaintDevice& m_device;
    const ScheduleReport& m_report;
    QPainter m_painter;
    const QRectF m_area;
    double m_line = 0;
    qsizetype m_linesPerPage = 1;
    int m_pages = 1;
    int m_page = 1;
};

} // namespace

void paintSchedulePages(QPagedPaintDevice& device, const ScheduleReport& report)
{
    Pages(device, report).paint();
}

} // namespace rivokal
