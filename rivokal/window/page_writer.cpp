/*
 * Draws the parts of a page one below another. The pen is a single height, m_y: heading, table,
 * paragraph and skip start at it and then lower it, so the order of the calls is the order on the
 * page. The foot is placed from the bottom edge and leaves the pen alone. The painter's font is
 * shared state: heading and foot leave it at 9 points, and a paragraph is drawn in the font it
 * finds.
 */
#include "rivokal/window/page_writer.h"

#include "runtime/ui/look.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <algorithm>

namespace rivokal {

QFont pageFont(double points, bool bold)
{
    QFont font = runtime::designFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The line is 1.3 times the height of the 9-point font as measured on the device, so it grows with
// the resolution. m_area must stay declared before m_y, which starts from it.
PageWriter::PageWriter(QPainter& painter, QPagedPaintDevice& device)
    : m_painter(painter), m_area(0, 0, device.width(), device.height()),
      m_line(QFontMetricsF(pageFont(9), &device).height() * 1.3), m_y(m_area.top())
{
}

void PageWriter::heading(const QString& title)
{
    m_painter.setFont(pageFont(14, true));
    text(QRectF(m_area.left(), m_y, m_area.width(), 2 * m_line), Qt::AlignLeft | Qt::AlignTop, title);
    m_y += 2 * m_line;
    m_painter.setFont(pageFont(9));
}

// The values stand in columns of three tenths of the width from the right, narrower where there are
// more than two, so that the captions keep at least four tenths.
void PageWriter::table(const ResultTable& table)
{
    // At least one, so that the division below never meets a zero.
    std::size_t values = std::max<std::size_t>(table.columns.size(), 1);
    for (const ResultLine& line : table.lines) {
        values = std::max(values, static_cast<std::size_t>(line.values.size()));
    }
    // One value takes 0.3 of the width and leaves the caption 0.7; two take 0.3 each and three 0.2
    // each, both leaving it 0.4.
    const double width = m_area.width() * std::min(0.3, 0.6 / static_cast<double>(values));
    const auto write = [&](const QString& caption, const QStringList& shown, const QStringList& remarks) {
        text(QRectF(m_area.left(), m_y, m_area.width() - static_cast<double>(values) * width, m_line),
             Qt::AlignLeft, caption);
        for (qsizetype column = 0; column < shown.size(); ++column) {
            const QFont font = m_painter.font();
            // A line may have fewer remarks than values: value() gives an empty string past the
            // end.
            if (!remarks.value(column).isEmpty()) {
                m_painter.setFont(pageFont(9, true));
            }
            // Of two columns the first starts two widths from the right edge, the second one width
            // from it.
            const double left =
                m_area.right() - (static_cast<double>(values) - static_cast<double>(column)) * width;
            text(QRectF(left, m_y, width, m_line), Qt::AlignRight, shown.at(column));
            m_painter.setFont(font);
        }
        m_y += m_line;
    };
    if (!table.columns.isEmpty()) {
        m_painter.setFont(pageFont(9, true));
        write({}, table.columns, {});
        m_painter.setFont(pageFont(9));
    }
    for (const ResultLine& line : table.lines) {
        write(line.caption, line.values, line.remarks);
    }
}

void PageWriter::paragraph(const QString& shown)
{
    const QRectF room(m_area.left(), m_y, m_area.width(), m_area.bottom() - m_y);
    const QRectF used = m_painter.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, shown);
    m_painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
    m_y += used.height();
}

void PageWriter::skip(double lines)
{
    m_y += lines * m_line;
}

void PageWriter::foot(int page, int pages)
{
    m_painter.setFont(pageFont(9));
    text(QRectF(m_area.left(), m_area.bottom() - m_line, m_area.width(), m_line), Qt::AlignHCenter,
         QString("Σελίδα %1 από %2").arg(page).arg(pages));
}

QRectF PageWriter::rest() const
{
    // The foot takes the last line and the one above it stays empty; the height turns negative
    // once the pen is lower than that.
    return {m_area.left(), m_y, m_area.width(), m_area.bottom() - 2 * m_line - m_y};
}

void PageWriter::text(const QRectF& box, int flags, const QString& shown)
{
    m_painter.drawText(box, flags | Qt::AlignVCenter, shown);
}

} // namespace rivokal
