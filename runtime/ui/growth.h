#pragma once

#include "runtime/ui/design.h"

#include <QSize>

class QWidget;

namespace runtime {

// Moves and resizes a control with its container as the anchor says, by the container's growth from
// `designed`, its size in the design.
void growWithContainer(QWidget& control, QSize designed, Anchor anchor);

} // namespace runtime
