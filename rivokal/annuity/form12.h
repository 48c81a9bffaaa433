#pragma once

#include "rivokal/menu/calculator_window.h"
#include "runtime/ui/design.h"

#include <cstdint>
#include <vector>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The net present value window: asks each payment, lists them and shows their value now.
class Form12 : public CalculatorWindow {
public:
    static const runtime::WindowDesign design;

    explicit Form12(const runtime::FailurePolicy& policy);

private:
    void Command1_Click() override;
    void ReadInput(QString& np, QString& rt) const;
    void InitialiseCommands();
    std::vector<double> GetValues(std::int16_t count) const;
    void AddToList(const std::vector<double>& a);
};

} // namespace rivokal
