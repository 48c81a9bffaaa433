/*
 * Disables a window's direct child controls when Qt reports it blocked by a modal, and restores
 * them when it is unblocked.
 */
#include "runtime/ui/modal_block.h"

#include <QEvent>
#include <QWidget>

namespace runtime {

ModalBlock::ModalBlock(QWidget& window) : QObject(&window), m_window(window)
{
    window.installEventFilter(this);
}

bool ModalBlock::eventFilter(QObject* watched, QEvent* event)
{
    // A second block before the release is ignored while controls are listed, so the saved focus
    // is not overwritten.
    if (watched == &m_window && event->type() == QEvent::WindowBlocked && m_disabled.isEmpty()) {
        // Read before the loop, because disabling a focused control takes its focus away.
        m_focus = m_window.focusWidget();
        for (QWidget* control : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && control->isEnabled()) {
                control->setEnabled(false);
                // Only controls disabled here are listed, so one the program had disabled stays
                // so.
                m_disabled.append(control);
            }
        }
    } else if (watched == &m_window && event->type() == QEvent::WindowUnblocked) {
        for (const QPointer<QWidget>& control : std::as_const(m_disabled)) {
            // The pointer is null if the control was deleted meanwhile.
            if (control) {
                control->setEnabled(true);
            }
        }
        m_disabled.clear();
        if (m_focus) {
            m_focus->setFocus(Qt::OtherFocusReason);
        }
    }
    return false;
}

} // namespace runtime
