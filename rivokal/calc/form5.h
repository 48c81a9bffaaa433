/*
 * Declares a window class on CalculatorWindow whose click handler is joined by a const helper that
 * hands back three texts through its reference parameters.
 */
#pragma once

#include "rivokal/menu/calculator_window.h"
#include "runtime/ui/design.h"

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The appreciation and depreciation window.
class Form5 : public CalculatorWindow {
public:
    static const runtime::WindowDesign design;

    explicit Form5(const runtime::FailurePolicy& policy);

private:
    void Command1_Click() override;
    void ReadInput(QString& cap1Str, QString& cap2Str, QString& yStr) const;
};

} // namespace rivokal
