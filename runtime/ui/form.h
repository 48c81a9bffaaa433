#pragma once

#include "runtime/ui/design.h"

#include <QString>
#include <map>

class QButtonGroup;
class QWidget;
struct QMetaObject;

namespace runtime {

// Builds a window's controls from its design, keeping its own copy of the design, and finds them by
// name: a window looks its controls up once, when it is built, so a wrong name fails there. The
// window keeps the Form for its lifetime; the widgets belong to the window.
class Form {
public:
    Form(QWidget& window, WindowDesign design);

    const WindowDesign& design() const { return m_design; }

    // The control of the name, of the kind Widget; throws std::logic_error when the design has none.
    template <typename Widget = QWidget> Widget& control(const QString& name) const
    {
        return static_cast<Widget&>(find(name, Widget::staticMetaObject));
    }

    // The option buttons of one container (none: the window), or of one group name, form one exclusive
    // group; a button's id is its row among the group's options, so the members of a control array,
    // listed in index order, have their index as id.
    QButtonGroup& options(const QString& containerOrGroup = {}) const;

private:
    QWidget& find(const QString& name, const QMetaObject& kind) const;

    const WindowDesign m_design;
    std::map<QString, QWidget*> m_controls;
    std::map<QString, QButtonGroup*> m_groups;
};

// Unsets every option of a group (an exclusive group never lets its last option go by itself).
void clearOptions(QButtonGroup& group);

// Closes a window and drops it from the screen; the next show of its kind starts from the design.
void unload(QWidget& window);

} // namespace runtime
