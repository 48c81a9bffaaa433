#include "runtime/ui/focus_frame.h"

#include <QApplication>
#include <QFocusFrame>

namespace runtime {

void ringFocus(QWidget& window)
{
    auto* ring = new QFocusFrame(&window);
    const auto follow = [ring, &window](QWidget* control) {
        if (control && control != &window && control->window() == &window) {
            ring->setWidget(control);
        }
    };
    follow(window.focusWidget());
    QObject::connect(qApp, &QApplication::focusChanged, ring,
                     [follow](QWidget*, QWidget* now) { follow(now); });
}

} // namespace runtime
