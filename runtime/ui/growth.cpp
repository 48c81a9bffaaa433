#include "runtime/ui/growth.h"

#include <QEvent>
#include <QWidget>

namespace runtime {
namespace {

class Growth : public QObject {
public:
    Growth(QWidget& control, QSize designed)
        : QObject(&control), m_control(control), m_designed(control.geometry()), m_container(designed)
    {
        control.parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize grown = m_control.parentWidget()->size() - m_container;
            m_control.setGeometry(m_designed.adjusted(0, 0, grown.width(), grown.height()));
        }
        return false;
    }

private:
    QWidget& m_control;
    const QRect m_designed;
    const QSize m_container;
};

} // namespace

void growWithContainer(QWidget& control, QSize designed)
{
    new Growth(control, designed);
}

} // namespace runtime
