#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace runtime {

// While a modal box or window is open over it, a window's controls are disabled, so that nothing
// under the modal acts, whatever sends the click: the mouse, the keyboard or a screen reader's
// action. The boxes it owns stay enabled: one of them may be the modal. Its controls show the fainter
// look of disabled ones meanwhile, which says that the box comes first; once free again, the window
// takes back the focus it had.
class ModalBlock : public QObject {
public:
    explicit ModalBlock(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QList<QPointer<QWidget>> m_disabled;
    QPointer<QWidget> m_focus;
};

} // namespace runtime
