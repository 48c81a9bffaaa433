#include "runtime/ui/keyboard.h"

#include "runtime/numbers/numbers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <tuple>

namespace runtime {
namespace {

class EnterPresses : public QObject {
public:
    EnterPresses(QWidget& control, QPushButton& button) : QObject(&control), m_button(button)
    {
        control.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) {
            return false;
        }
        // A held key presses once: one calculation, not a box for every repeat.
        if (!key.isAutoRepeat()) {
            m_button.click();
        }
        return true;
    }

private:
    QPushButton& m_button;
};

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Where an option stands in its window: the options of one group may lie in different frames.
QRect placeInWindow(const QAbstractButton& option)
{
    return {option.mapTo(option.window(), QPoint(0, 0)), option.size()};
}

// The option nearest to `from` in the arrow's direction among those level with it (in its row for
// Left and Right, in its column for Up and Down); none at the edge of the group. Up and Down at the
// end of a column go on in reading order, to the nearest option of the row above or below, so that
// the arrows reach every option of a group that spans frames of different shapes.
QAbstractButton* neighbour(const QButtonGroup& group, const QAbstractButton& from, int key)
{
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    const int forward = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1;
    const QRect origin = placeInWindow(from);
    QAbstractButton* nearest = nullptr;
    std::tuple<bool, int, int> best;
    for (QAbstractButton* option : group.buttons()) {
        if (option == &from || !option->isEnabled() || !option->isVisible()) {
            continue;
        }
        const QRect place = placeInWindow(*option);
        const QPoint step = place.center() - origin.center();
        const int along = forward * (horizontal ? step.x() : step.y());
        const bool level = horizontal ? place.top() <= origin.bottom() && origin.top() <= place.bottom()
                                      : place.left() <= origin.right() && origin.left() <= place.right();
        const bool nextRow =
            !horizontal && (forward > 0 ? place.top() > origin.bottom() : place.bottom() < origin.top());
        if (along <= 0 || !(level || nextRow)) {
            continue;
        }
        const std::tuple score{!level, along, std::abs(horizontal ? step.y() : step.x())};
        if (!nearest || score < best) {
            nearest = option;
            best = score;
        }
    }
    return nearest;
}

class ArrowsSelect : public QObject {
public:
    explicit ArrowsSelect(QButtonGroup& group) : QObject(&group), m_group(group)
    {
        for (QAbstractButton* option : group.buttons()) {
            option->installEventFilter(this);
        }
        connect(&group, &QButtonGroup::buttonToggled, this, [this] { keepOneTabStop(); });
        keepOneTabStop();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<const QKeyEvent&>(*event).key();
        if (!isArrow(key)) {
            return false;
        }
        if (QAbstractButton* next = neighbour(m_group, static_cast<QAbstractButton&>(*watched), key)) {
            next->setChecked(true);
            next->setFocus(key == Qt::Key_Left || key == Qt::Key_Up ? Qt::BacktabFocusReason
                                                                    : Qt::TabFocusReason);
        }
        return true;
    }

private:
    // Qt keeps a group to one tab stop, the option that had the focus last; one set without the focus
    // (by the program, a screen reader's toggle, or unset by Clear) moves the stop to where the user
    // sees the group set. The other options still take the focus from the mouse.
    void keepOneTabStop()
    {
        const bool anySet = m_group.checkedButton() != nullptr;
        for (QAbstractButton* option : m_group.buttons()) {
            option->setFocusPolicy(!anySet || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    QButtonGroup& m_group;
};

class KeypadDecimalSign : public QObject {
public:
    KeypadDecimalSign(QLineEdit& box, QChar (*sign)()) : QObject(&box), m_box(box), m_sign(sign)
    {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        // KP_Decimal comes as the keypad's Period, KP_Separator as its Comma, whichever sign the
        // layout gives them.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.modifiers().testFlag(Qt::KeypadModifier) ||
            (key.key() != Qt::Key_Period && key.key() != Qt::Key_Comma)) {
            return false;
        }
        m_box.insert(QString(m_sign()));
        return true;
    }

private:
    QLineEdit& m_box;
    QChar (*m_sign)();
};

} // namespace

void pressOnEnter(QPushButton& button)
{
    new EnterPresses(button, button);
}

void pressOnEnterIn(QWidget& box, QPushButton& button)
{
    new EnterPresses(box, button);
}

void selectWithArrows(QButtonGroup& group)
{
    new ArrowsSelect(group);
}

void typeDecimalSignOnKeypad(QLineEdit& box)
{
    new KeypadDecimalSign(box, decimalSign);
}

void typePointOnKeypad(QLineEdit& box)
{
    new KeypadDecimalSign(box, [] { return QChar(u'.'); });
}

} // namespace runtime
