/*
 * Declares a window class built on CalculatorWindow, with one design shared by all instances and
 * an override for the Command1 click.
 */
#pragma once

#include "rivokal/menu/calculator_window.h"
#include "runtime/ui/design.h"

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The compound interest window.
class Form3 : public CalculatorWindow {
public:
    static const runtime::WindowDesign design;

    explicit Form3(const runtime::FailurePolicy& policy);

private:
    void Command1_Click() override;
};

} // namespace rivokal
