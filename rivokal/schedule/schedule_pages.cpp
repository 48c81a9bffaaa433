/*
 * Paints the schedule onto a paged device: measureColumns first finds a font size and column
 * widths for the page, then Pages works out how many table lines go on a page and so the number of
 * pages, and paint draws them. The count has to be known before the first page is drawn, since
 * each foot shows it. The first page flows its texts and chart through a PageWriter; the table
 * pages place their cells by the measured columns.
 */
#include "rivokal/schedule/schedule_pages.h"

#include "rivokal/schedule/schedule_chart.h"
#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"
#include "rivokal/window/page_writer.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace rivokal {
namespace {

// The table's columns as measured with its font: Α/Α as wide as its widest text, the sums of money in
// equal columns, a gap between every two. The font is smaller than 9 points where the largest sums of a
// loan need it; a caption that does not fit on one line wraps onto a second.
struct Columns {
    double points = 9;
    // This width and money both include the gap, which cells leaves free at the right of each
    // column.
    double first = 0;
    double money = 0;
    double gap = 0;
    int headerLines = 1;
};

Columns measureColumns(QPaintDevice& device, double width, const ScheduleTable& table)
{
    const QStringList header = scheduleHeader(table);
    const int count = tableColumns(table);
    // The first row holds the loan's amount and the totals line the largest sums; both are bold at most.
    const QStringList widest[] = {lineTexts(table, 0), lineTexts(table, tableLines(table) - 1)};
    Columns columns;
    // The gap and the first column change with the font, so a smaller font is measured again, in
    // three passes at most.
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
        // A caption may wrap at its spaces, so only its longest word has to fit the column.
        for (int column = 1; column < count; ++column) {
            for (const QString& word : header.at(column).split(u' ')) {
                money = std::max(money, metrics.horizontalAdvance(word));
            }
        }
        columns.first = first + columns.gap;
        // What the first column leaves, shared equally: of a width of 1000 with 100 for the first
        // of 7 columns, each of the others gets 150.
        columns.money = (width - columns.first) / (count - 1);
        columns.headerLines = 1;
        for (int column = 0; column < count; ++column) {
            const double room = (column == 0 ? columns.first : columns.money) - columns.gap;
            if (metrics.horizontalAdvance(header.at(column)) > room) {
                columns.headerLines = 2;
            }
        }
        if (money <= columns.money - columns.gap) {
            break;
        }
        // Scales the font by room over need and takes another 2 % off: 9 points with room for 90
        // and a need of 100 become 9 * 0.9 * 0.98 = 7.94. It does not go below 4 points.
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
        m_row = QFontMetricsF(pageFont(m_columns.points), &device).height() * 1.3;
        // With a height of 1000, rows of 20 and one header line this leaves 1000 - 3 * 20 = 940,
        // so 47 lines a page.
        const double tableHeight = m_area.height() - (m_columns.headerLines + 2) * m_row; // header, foot
        // At least one line, or the page count would divide by zero and the loop in paint would
        // not advance.
        m_linesPerPage = std::max<qsizetype>(1, static_cast<qsizetype>(tableHeight / m_row));
        const qsizetype lines = tableLines(scheduleTable(report));
        // The first page plus the table's pages, rounded up: 121 lines at 47 a page take (121 +
        // 46) / 47 = 3, so 4 in all.
        m_pages = 1 + static_cast<int>((lines + m_linesPerPage - 1) / m_linesPerPage);
    }

    void paint()
    {
        firstPage();
        const qsizetype lines = tableLines(scheduleTable(m_report));
        // Takes the same steps as the page count in the constructor; changing one alone would make
        // the feet show a wrong total.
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
        PageWriter page(m_painter, m_device);
        page.heading(scheduleTitle(m_report.terms));
        page.table({{}, loanTerms(m_report)});
        page.skip();
        const Summary shown = summary(m_report);
        page.table({shown.columns, shown.lines});
        page.skip(0.5);
        page.paragraph(shown.outcome);
        page.skip();
        // The chart gets the space that the texts above left free, so it is drawn after them.
        drawScheduleChart(m_painter, page.rest(), m_report);
        page.foot(m_page, m_pages);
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
        PageWriter(m_painter, m_device).foot(m_page, m_pages);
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

    void text(const QRectF& box, int flags, const QString& shown)
    {
        m_painter.drawText(box, flags | Qt::AlignVCenter, shown);
    }

    QPagedPaintDevice& m_device;
    const ScheduleReport& m_report;
    QPainter m_painter;
    const QRectF m_area;
    // Initialised from the width of m_area, so it has to stay declared after it.
    const Columns m_columns;
    double m_row = 0; // a line of the table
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
