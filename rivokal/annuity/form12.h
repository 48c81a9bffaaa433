#pragma once

#include "rivokal/window/list_window.h"

namespace rivokal {

// The net present value window: asks each payment, lists them and shows their value now.
class Form12 : public ListWindow {
public:
    static const runtime::WindowDesign design;

    explicit Form12(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;

    QLineEdit& m_payments;
    QLineEdit& m_rate;
};

} // namespace rivokal
