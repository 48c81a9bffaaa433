/*
 * Holds one drawing function and runs it over the whole control at each repaint; without one,
 * nothing is drawn.
 */
#include "runtime/ui/picture.h"

#include <QPainter>

namespace runtime {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setPainting(Painting painting)
{
    m_painting = std::move(painting);
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_painting) {
        QPainter painter(this);
        m_painting(painter, rect());
    }
}

} // namespace runtime
