#pragma once

#include "runtime/ui/design.h"

#include <QString>
#include <map>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace runtime {

// Builds a window's controls from its design and finds them by name. The window keeps the Form for
// its lifetime; the widgets belong to the window.
class Form {
public:
    Form(QWidget& window, const WindowDesign& design);

    const WindowDesign& design() const { return m_design; }

    QLabel& label(const char* name) const;
    QLineEdit& textBox(const char* name) const;
    QPushButton& button(const char* name) const;
    QRadioButton& option(const char* name) const;
    QGroupBox& frame(const char* name) const;
    QListWidget& list(const char* name) const;
    QWidget& control(const char* name) const;

    // The option buttons of one container form one exclusive group; a button's id is its index in
    // its control array, or its row among the container's options when it is no array.
    QButtonGroup& options(const char* container = nullptr) const;

private:
    template <typename Widget> Widget& find(const char* name) const;

    QWidget& m_window;
    const WindowDesign& m_design;
    std::map<QString, QButtonGroup*> m_groups;
};

// Unsets every option of a group (an exclusive group never lets its last option go by itself).
void clearOptions(QButtonGroup& group);

// Closes a window and drops it from the screen; the next show of its kind starts from the design.
void unload(QWidget& window);

} // namespace runtime
