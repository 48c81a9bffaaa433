/*
 * Reads a list widget's texts row by row from the top, hidden rows included.
 */
#include "runtime/testing/widget_text.h"

#include <QListWidget>

namespace runtime::testing {

QStringList listLines(const QListWidget& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row) {
        lines << list.item(row)->text();
    }
    return lines;
}

} // namespace runtime::testing
