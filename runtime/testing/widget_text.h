#pragma once

#include <QStringList>

class QListWidget;

namespace runtime::testing {

// The items of a list, top to bottom, as the user reads them.
QStringList listLines(const QListWidget& list);

} // namespace runtime::testing
