#include "runtime/ui/item_focus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace runtime {
namespace {

// Qt tells of a widget that takes the focus once its focus-in handler has run, and of an item that
// changes as the item changes; a screen reader that hears two notices at once keeps the later. Ours
// follows them, while the focus is still where it was.
template <typename Tell> void afterQt(QWidget& widget, Tell tell)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QTimer::singleShot(0, &widget, [tell, focused = QPointer(QApplication::focusWidget())] {
        if (focused && focused == QApplication::focusWidget()) {
            tell();
        }
    });
}

} // namespace

void speakCurrentItem(QAbstractItemView& view)
{
    afterQt(view, [&view] {
        const QModelIndex current = view.currentIndex();
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&view);
        QAccessibleTableInterface* items = shown ? shown->tableInterface() : nullptr;
        QAccessibleInterface* item =
            items && current.isValid() ? items->cellAt(current.row(), current.column()) : nullptr;
        if (item) {
            QAccessibleEvent focus(&view, QAccessible::Focus);
            focus.setChild(shown->indexOfChild(item));
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void speakFocusedWidget(QWidget& widget)
{
    afterQt(widget, [&widget] {
        QAccessibleEvent focus(&widget, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

} // namespace runtime
