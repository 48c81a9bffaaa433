#pragma once

#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>
#include <QStringList>

namespace rivokal {

// The design of the help window: the lines of one help file in a list that grows with the window.
runtime::WindowDesign helpWindowDesign();

// One help file's lines in a window of their own, shown modally over the window whose help they are;
// Escape or the close box closes it.
class HelpWindow : public QDialog {
public:
    explicit HelpWindow(const QStringList& lines);

private:
    const runtime::Form m_form;
};

} // namespace rivokal
