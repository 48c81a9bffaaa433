#include "runtime/ui/overflow.h"

#include <QLabel>
#include <QScrollArea>

namespace runtime {

QWidget& scrollWhenOutgrown(QLabel& label)
{
    auto* area = new QScrollArea(label.parentWidget());
    area->setGeometry(label.geometry());
    area->setPalette(label.palette());
    area->setFrameShape(QFrame::NoFrame);
    // The area is no stop of its own in the keyboard order; the label inside keeps its place.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(&label);
    return *area;
}

} // namespace runtime
