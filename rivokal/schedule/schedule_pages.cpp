/*
 * Lays the report out and paints it page by page on any paged device. All measuring comes first:
 * the font size and the columns, then how many lines a page holds, then the number of pages, which
 * has to be known before the first foot is painted. Painting then follows the same numbers, the
 * first page with terms, summary and chart, after it the table in equal runs of lines. Lengths are
 * in the device's own units and fonts are measured on it, so the layout fits whatever its
 * resolution.
 */
#include "rivokal/schedule/schedule_pages.h"

#include "rivokal/schedule/schedule_chart.h"
#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"
#include "runtime/ui/look.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace rivokal {
namespace {

QFont pageFont(double points, bool bold = false)
{
    QFont font = runtime::designFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The table's columns as measured with its font: Α/Α as wide as its widest text, the sums of money in
// equal columns, a gap between every two. The font is smaller than 9 points where the largest sums of a
// loan need it; a caption that does not fit on one line wraps onto a second.
struct Columns {
    double points = 9;
    double first = 0;
    double money = 0;
    double gap = 0;
    int headerLines = 1;
};

// Starts at 9 points and makes the font smaller until the widest sum fits its column, measuring
// again after each change because the gap and the first column shrink with it. The bold font is
// measured, as the header and the totals line use it.
Columns measureColumns(QPaintDevice& device, double width, const ScheduleTable& table)
{
    const QStringList header = scheduleHeader(table);
    const int count = tableColumns(table);
    // The first row holds the loan's amount and the totals line the largest sums; both are bold at most.
    const QStringList widest[] = {lineTexts(table, 0), lineTexts(table, tableLines(table) - 1)};
    Columns columns;
    for (int pass = 0; pass < 3; ++pass) {
        const QFontMetricsF metrics(pageFont(columns.points, true), &device);
        columns.gap = metrics.height() / 2;
        double first = metrics.horizontalAdvance(header.at(0));
        double money = 0;
        for (const QStringList& cells : widest) {
            first = std::max(first, metrics.horizontalAdvance(cells.at(0)));
            for (int column = 1; column < count; ++column) {
                money = std::max(money, metrics.horizontalAdvance(cells.at(column)));
            }
        }
        for (int column = 1; column < count; ++column) {
            // A caption can wrap only at a space, so its longest word sets the least width of a
            // column, not the whole caption.
            for (const QString& word : header.at(column).split(u' ')) {
                money = std::max(money, metrics.horizontalAdvance(word));
            }
        }
        columns.first = first + columns.gap;
        columns.money = (width - columns.first) / (count - 1);
        columns.headerLines = 1;
        for (int column = 0; column < count; ++column) {
            const double room = (column == 0 ? columns.first : columns.money) - columns.gap;
            // One caption that needs a second line makes the header two lines high for all
            // columns.
            if (metrics.horizontalAdvance(header.at(column)) > room) {
                columns.headerLines = 2;
            }
        }
        if (money <= columns.money - columns.gap) {
            break;
        }
        // Scales by the room over the need: at 9 points, with room for 80 and a need of 100, the
        // next size is 9 × 0.8 × 0.98 = 7.06. The 2% to spare is for text widths that do not
        // shrink exactly with the size. Below 4 points it does not go.
        columns.points = std::max(4.0, columns.points * (columns.money - columns.gap) / money * 0.98);
    }
    return columns;
}

class Pages {
public:
    Pages(QPagedPaintDevice& device, const ScheduleReport& report)
        : m_device(device), m_report(report), m_painter(&device),
          m_area(0, 0, device.width(), device.height()),
          m_columns(measureColumns(device, m_area.width(), scheduleTable(report)))
    {
        m_painter.setFont(pageFont(9));
        m_line = QFontMetricsF(m_painter.font(), &device).height() * 1.3;
        m_row = QFontMetricsF(pageFont(m_columns.points), &device).height() * 1.3;
        // Two rows are kept free for the foot besides the header: a height of 1000 with rows of 20
        // and a header of two lines leaves 920, that is 46 lines.
        const double tableHeight = m_area.height() - (m_columns.headerLines + 2) * m_row; // header, foot
        // At least one line, even on a very low page: zero would divide by zero below and keep the
        // loop in paint() from moving on.
        m_linesPerPage = std::max<qsizetype>(1, static_cast<qsizetype>(tableHeight / m_row));
        const qsizetype lines = tableLines(scheduleTable(report));
        // Rounds up and adds the first page: 361 lines at 46 a page take 8 table pages, 9 in all.
        // The loop in paint() steps by the same number, so it makes just as many.
        m_pages = 1 + static_cast<int>((lines + m_linesPerPage - 1) / m_linesPerPage);
    }

    void paint()
    {
        firstPage();
        const qsizetype lines = tableLines(scheduleTable(m_report));
        for (qsizetype first = 0; first < lines; first += m_linesPerPage) {
            // The device starts with a page open, so a new one is asked for only before each table
            // page, not before the first page.
            m_device.newPage();
            ++m_page;
            tablePage(first, std::min(lines, first + m_linesPerPage));
        }
        // Ends the document on the device; whoever reads the output after paintSchedulePages
        // relies on it being complete.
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
        // The column captions go through as a line without a caption of its own, so that they
        // stand exactly above their values.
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
        // The chart gets whatever height the lines above leave, down to two lines from the bottom,
        // where the foot takes the last one. More terms or summary lines make it lower.
        drawScheduleChart(
            m_painter, QRectF(m_area.left(), y, m_area.width(), m_area.bottom() - 2 * m_line - y), m_report);
        foot();
    }

    void tablePage(qsizetype first, qsizetype end)
    {
        double y = m_area.top();
        m_painter.setFont(pageFont(m_columns.points, true));
        cells(y, scheduleHeader(scheduleTable(m_report)), m_columns.headerLines * m_row);
        y += m_columns.headerLines * m_row;
        m_painter.drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
        for (qsizetype line = first; line < end; ++line) {
            const bool totals = isTotalsLine(scheduleTable(m_report), line);
            m_painter.setFont(pageFont(m_columns.points, totals));
            if (totals) {
                m_painter.drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
            }
            cells(y, lineTexts(scheduleTable(m_report), line), m_row);
            y += m_row;
        }
        // The table's font may be smaller; the foot is the same size on every page.
        m_painter.setFont(pageFont(9));
        foot();
    }

    // A caption on the left and its values to the right, in columns of three tenths of the width.
    void summaryLine(double y, const SummaryLine& line)
    {
        const double width = m_area.width() * 0.3;
        text(QRectF(m_area.left(), y, m_area.width() - 2 * width, m_line), Qt::AlignLeft, line.caption);
        for (qsizetype column = 0; column < line.values.size(); ++column) {
            // Counted from the right edge for two columns: in a width of 1000 the first starts at
            // 400 and the second at 700. A third value would start at the edge and fall outside
            // the page.
            const double left = m_area.right() - (2 - static_cast<double>(column)) * width;
            text(QRectF(left, y, width, m_line), Qt::AlignRight, line.values.at(column));
        }
    }

    // One line of the table, each text to the right of its column, short of the gap.
    void cells(double y, const QStringList& texts, double height)
    {
        for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
            const double left = column == 0
                                    ? m_area.left()
                                    : m_area.left() + m_columns.first + (column - 1) * m_columns.money;
            const double width = (column == 0 ? m_columns.first : m_columns.money) - m_columns.gap;
            text(QRectF(left, y, width, height), Qt::AlignRight | Qt::TextWordWrap, texts.at(column));
        }
    }

    void foot()
    {
        text(QRectF(m_area.left(), m_area.bottom() - m_line, m_area.width(), m_line), Qt::AlignHCenter,
             QString("Σελίδα %1 από %2").arg(m_page).arg(m_pages));
    }

    void text(const QRectF& box, int flags, const QString& shown)
    {
        m_painter.drawText(box, flags | Qt::AlignVCenter, shown);
    }

    QPagedPaintDevice& m_device;
    const ScheduleReport& m_report;
    QPainter m_painter;
    // Must stay declared before m_columns, whose initialiser reads its width; members are
    // initialised in the order of their declaration.
    const QRectF m_area;
    const Columns m_columns;
    double m_line = 0; // a line of the first page
    double m_row = 0;  // a line of the table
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
