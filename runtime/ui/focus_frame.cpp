#include "runtime/ui/focus_frame.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusFrame>

namespace runtime {
namespace {

// A control inside a scroll area is ringed with its area, whose edges would hide a ring of its own.
QWidget* ringed(QWidget* control)
{
    QWidget* viewport = control->parentWidget();
    auto* area = qobject_cast<QAbstractScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    return area && area->viewport() == viewport ? area : control;
}

} // namespace

void ringFocus(QWidget& window)
{
    auto* ring = new QFocusFrame(&window);
    const auto follow = [ring, &window](QWidget* control) {
        if (control && control != &window && control->window() == &window) {
            ring->setWidget(ringed(control));
        }
    };
    follow(window.focusWidget());
    QObject::connect(qApp, &QApplication::focusChanged, ring,
                     [follow](QWidget*, QWidget* now) { follow(now); });
}

} // namespace runtime
