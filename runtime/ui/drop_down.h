#pragma once

#include <QComboBox>

namespace runtime {

// A drop-down of the designs: a box to type in with values to pick from, or, where a window makes it
// so, a choice among its values alone. A screen reader hears a choice's value from the item its list
// stands on, as the focus enters it and as each arrow changes it.
class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace runtime
