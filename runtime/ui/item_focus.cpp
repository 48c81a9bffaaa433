#include "runtime/ui/item_focus.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace runtime {

void speakCurrentItem(QAbstractItemView& view)
{
    const QModelIndex current = view.currentIndex();
    if (!QAccessible::isActive() || !current.isValid()) {
        return;
    }
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* items = shown ? shown->tableInterface() : nullptr;
    if (QAccessibleInterface* item = items ? items->cellAt(current.row(), current.column()) : nullptr) {
        QAccessibleEvent focus(&view, QAccessible::Focus);
        focus.setChild(shown->indexOfChild(item));
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace runtime
