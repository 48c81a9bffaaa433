#include "runtime/ui/drop_down.h"

#include "runtime/ui/item_focus.h"

#include <QAbstractItemView>

namespace runtime {

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    // Qt selects the current item of the list only while the list is open: it follows every change,
    // by the arrows too, so that the item a screen reader reads is the value.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { view()->setCurrentIndex(model()->index(index, modelColumn())); });
}

void DropDown::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // A box's value is its text, which a screen reader reads from the box itself.
    if (!isEditable()) {
        // Heard from its value, a choice's description is heard with it («Δάνειο Β»).
        for (int item = 0; item < count(); ++item) {
            setItemData(item, accessibleDescription(), Qt::AccessibleDescriptionRole);
        }
        speakCurrentItem(*view());
    }
}

} // namespace runtime
