#pragma once

#include "rivokal/window/result_table.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

class QPagedPaintDevice;

namespace rivokal {

// The design font at a size on a page, bold or not.
QFont pageFont(double points, bool bold = false);

// Writes the parts every printed page of results has, from the top of the page down: a heading, a table
// of results (its captions on the left, each value right-aligned in a column of its own), a paragraph
// that wraps, and at the foot «Σελίδα x από y». Each part moves the pen below it.
class PageWriter {
public:
    PageWriter(QPainter& painter, QPagedPaintDevice& device);

    void heading(const QString& title);
    void table(const ResultTable& table);
    void paragraph(const QString& text);
    // Leaves a line empty, or part of one.
    void skip(double lines = 1);
    void foot(int page, int pages);

    // Where the pen is, and what is left of the page above the foot.
    QRectF rest() const;

private:
    void text(const QRectF& box, int flags, const QString& shown);

    QPainter& m_painter;
    const QRectF m_area;
    double m_line;
    double m_y;
};

} // namespace rivokal
