#pragma once

#include "rivokal/menu/calculator_window.h"
#include "runtime/ui/design.h"

#include <cstdint>
#include <vector>

namespace runtime {
class FailurePolicy;
}

namespace rivokal {

// The average interest rate window: asks the rate of each year, lists them and shows their average.
class Form4 : public CalculatorWindow {
public:
    static const runtime::WindowDesign design;

    explicit Form4(const runtime::FailurePolicy& policy);

private:
    void Command1_Click() override;
    void InitialiseCommands();
    std::vector<double> GetInterestRates(std::int32_t n) const;
    void AddToList(const std::vector<double>& a);
};

} // namespace rivokal
