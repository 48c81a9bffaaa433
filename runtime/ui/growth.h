#pragma once

#include <QSize>

class QWidget;

namespace runtime {

// Keeps a control's distances to the right and bottom edges of its container as the container is
// resized from `designed`, its size in the design: the control grows and shrinks with it.
void growWithContainer(QWidget& control, QSize designed);

} // namespace runtime
