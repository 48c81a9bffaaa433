#pragma once

#include "runtime/ui/design.h"
#include "runtime/ui/form.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace runtime {
class ClickPolicy;
}

namespace rivokal {

// Every text box of the window refuses a text too long for it in a box over the window, as every window
// of the program does.
void limitBoxes(QWidget& window, const runtime::ClickPolicy& policy);

// What the menu opens: a window built from its design whose "Υπολογισμός" (Command1) runs the
// calculation inside the click policy, whose "Έξοδος" (Command2) unloads it, and whose result label
// can be copied.
class CalculatorWindow : public QDialog {
protected:
    CalculatorWindow(runtime::WindowDesign design,
                     const QString& resultLabel,
                     const runtime::ClickPolicy& policy);

    // The click of "Υπολογισμός"; a run-time failure it raises becomes the error box.
    virtual void Command1_Click() = 0;

    // CheckNumber over the text of a box. A refused box takes the focus with its text selected, so the
    // user can type over it at once.
    bool checkNumberIn(double& n, QLineEdit& box, bool decimalNumber) const;
    // Writes the sentence into the result label and gives that label the focus: the focus is what a
    // screen reader speaks, and the result is then ready to copy. The label's accessible name is the
    // sentence with its numbers spoken whole; a window whose result is shown in more than its label
    // (a summary, a table) says it all in `heard`.
    void showResult(const QString& sentence);
    void showResult(const QString& sentence, const QString& heard);
    // The result no longer holds: the label shows the note, or nothing, and is heard as it shows.
    void withdrawResult(const QString& note = {});

    const runtime::ClickPolicy& m_policy;
    const runtime::Form m_form;
    QLabel& m_result;
};

} // namespace rivokal
