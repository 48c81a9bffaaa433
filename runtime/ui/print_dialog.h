#pragma once

#include "runtime/ui/printout.h"

class QWidget;

namespace runtime {

// Qt's print dialog over the window, which sends the printout where the user chooses. It lives in a
// library of its own (runtime_ui_print), so that only a program that prints links Qt's print support;
// such a program gives it to its QtDialogs.
//
// A file named in the dialog that the file writer refuses before opening anything (a FIFO, a device, a
// folder, a link to one of them) is refused by the printout's own words as the print button is pressed,
// before the dialog's own check of the file opens it (which a FIFO would hold for ever); the dialog
// stays open.
PrintResult printWithQtDialog(const Printout& printout, QWidget* over);

} // namespace runtime
