#pragma once

#include "runtime/ui/printout.h"

class QWidget;

namespace runtime {

// Qt's print dialog and printer live in a shared module of their own, which a program loads on its
// first print (print_loader.h): linked into the programs, Qt's print support would cost each of them
// memory and time before its first window, and most runs never print.
//
// The module's one function: the print dialog over the window, which sends the printout where the user
// chooses. It is exported by this name, the only symbol the module shows.
using PrintFunction = PrintResult::Outcome(const Printout& printout, QWidget* over);
inline constexpr char printFunctionName[] = "runtimePrint";

} // namespace runtime
