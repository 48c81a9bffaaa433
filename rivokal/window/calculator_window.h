#pragma once

#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>

namespace runtime {
class ClickPolicy;
}

namespace rivokal {

// What the menu opens: a window built from its design whose "Υπολογισμός" (Command1) runs the
// calculation inside the click policy and whose "Έξοδος" (Command2) unloads it.
class CalculatorWindow : public QDialog {
protected:
    CalculatorWindow(runtime::WindowDesign design, const runtime::ClickPolicy& policy);

    // The click of "Υπολογισμός"; a run-time failure it raises becomes the error box.
    virtual void Command1_Click() = 0;

    const runtime::ClickPolicy& m_policy;
    const runtime::Form m_form;
};

} // namespace rivokal
