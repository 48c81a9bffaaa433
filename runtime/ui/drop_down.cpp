#include "runtime/ui/drop_down.h"

#include "runtime/ui/item_focus.h"

#include <QAbstractItemView>

namespace runtime {

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    // Qt selects the current item of the list only while the list is open: it follows every change,
    // by the arrows too, so that the item a screen reader reads is the value.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        view()->setCurrentIndex(model()->index(index, modelColumn()));
        // A screen reader that does not follow the closed list hears the new value from its item.
        if (hasFocus() && !isEditable()) {
            speakCurrentItem(*view());
        }
    });
}

void DropDown::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // A box's value is its text, which a screen reader reads from the box itself.
    if (!isEditable()) {
        // Heard from its value, a choice's caption and description are heard with it
        // («Τύπος. Δάνειο Β»): a screen reader that names the box by its value says no caption else.
        QStringList described{accessibleName(), accessibleDescription()};
        described.removeAll(QString());
        for (int item = 0; item < count(); ++item) {
            setItemData(item, described.join(QStringLiteral(". ")), Qt::AccessibleDescriptionRole);
        }
        speakCurrentItem(*view());
    }
}

} // namespace runtime
