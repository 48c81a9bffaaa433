/*
 * Keeps a control placed relative to its container by filtering the container's events. Each
 * resize is worked out afresh from the designed geometry and the container's designed size, so
 * rounding never adds up over many resizes.
 */
#include "runtime/ui/growth.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

namespace runtime {
namespace {

// The share of a growth, in whole pixels. Each edge is rounded on its own, so that two controls that
// meet keep meeting.
int shareOf(double share, int growth)
{
    // lround rounds halves away from zero: a share of 0.5 in a growth of 5 gives 3, in a growth of
    // -5 gives -3.
    return static_cast<int>(std::lround(share * growth));
}

class Growth : public QObject {
public:
    Growth(QWidget& control, QSize designed, Anchor anchor)
        : QObject(&control), m_control(control), m_designed(control.geometry()), m_container(designed),
          m_anchor(anchor)
    {
        // The control needs its parent and its designed geometry before this runs, since both are
        // read here.
        control.parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize grown = m_control.parentWidget()->size() - m_container;
            const int left = m_designed.left() + shareOf(m_anchor.left, grown.width());
            const int top = m_designed.top() + shareOf(m_anchor.top, grown.height());
            // The edge is left plus width because QRect::right() is one pixel less. With left 10,
            // width 50, shares 0 and 0.5 and a growth of 5, it is 63, so the width becomes 53.
            const int right = m_designed.left() + m_designed.width() +
                              shareOf(m_anchor.left + m_anchor.width, grown.width());
            const int bottom = m_designed.top() + m_designed.height() +
                               shareOf(m_anchor.top + m_anchor.height, grown.height());
            m_control.setGeometry(left, top, right - left, bottom - top);
        }
        return false;
    }

private:
    QWidget& m_control;
    const QRect m_designed;
    const QSize m_container;
    const Anchor m_anchor;
};

} // namespace

void growWithContainer(QWidget& control, QSize designed, Anchor anchor)
{
    // The control owns the filter as its QObject parent and deletes it.
    new Growth(control, designed, anchor);
}

} // namespace runtime
