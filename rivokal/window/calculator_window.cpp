#include "rivokal/window/calculator_window.h"

#include "runtime/ui/click_policy.h"

#include <QPushButton>

namespace rivokal {

CalculatorWindow::CalculatorWindow(runtime::WindowDesign design, const runtime::ClickPolicy& policy)
    : m_policy(policy), m_form(*this, std::move(design))
{
    connect(&m_form.control<QPushButton>("Command1"), &QPushButton::clicked, this,
            [this] { m_policy.guard([this] { Command1_Click(); }); });
    connect(&m_form.control<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { runtime::unload(*this); });
}

} // namespace rivokal
