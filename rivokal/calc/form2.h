/*
 * Declares a window class that adds a static design and its own Command1 click handler to what
 * CalculatorWindow provides.
 */
#pragma once

#include "rivokal/menu/calculator_window.h"
#include "runtime/ui/design.h"

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The simple interest window.
class form2 : public CalculatorWindow {
public:
    static const runtime::WindowDesign design;

    explicit form2(const runtime::FailurePolicy& policy);

private:
    void Command1_Click() override;
};

} // namespace rivokal
