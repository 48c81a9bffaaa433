#pragma once

#include "rivokal/window/failure_texts.h"
#include "runtime/ui/table.h"

#include <QStandardItemModel>
#include <span>

namespace rivokal {

// The table shows the rows of the model under the captions, which the user reads and copies but does
// not edit.
inline void showRowsIn(runtime::Table& table, QStandardItemModel& rows, std::span<const char* const> captions)
{
    for (std::size_t column = 0; column < captions.size(); ++column) {
        rows.setHorizontalHeaderItem(static_cast<int>(column),
                                     new QStandardItem(QString::fromUtf8(captions[column])));
    }
    table.setModel(&rows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.offerCopy(standardWords().copy);
}

} // namespace rivokal
