#pragma once

#include "runtime/ui/print_module.h"

#include <QStringList>

namespace runtime {

// The print module as loaded: its print function, or the system's words for why no file gave one.
struct PrintModule {
    PrintFunction* print = nullptr;
    QString systemText;
};

// Where a program finds its print module: beside it (as built), then in the package's private
// library folder (as installed).
QStringList printModuleFiles(const QString& programDirectory);

// The first of the files that loads and has the print function. It stays loaded for the rest of the
// run, as Qt's print support expects once used.
PrintModule loadPrintModule(const QStringList& files);

} // namespace runtime
