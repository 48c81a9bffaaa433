#pragma once

#include "rivokal/window/list_window.h"

namespace rivokal {

// The average interest rate window: asks the rate of each year, lists them and shows their average.
class Form4 : public ListWindow {
public:
    static const runtime::WindowDesign design;

    explicit Form4(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;

    QLineEdit& m_years;
    QLabel& m_heading;
};

} // namespace rivokal
