#pragma once

#include "rivokal/window/calculator_window.h"

#include <vector>

class QButtonGroup;
class QLineEdit;

namespace runtime {
class DateBox;
}

namespace rivokal {

// «Τόκος κατάθεσης μετά φόρου»: a term deposit's gross interest, the tax withheld from it, the net
// interest, what the account holds at maturity and, paid at maturity, the net rate. The term is in
// months or between two dates on a day basis; interest credited monthly, each month's net interest
// earning from the next, is offered with months only. Each box is checked in turn and a refusal names
// it; a change to any box or choice clears the result, which then no longer matches them.
class DepositWindow : public CalculatorWindow {
public:
    explicit DepositWindow(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    // Enables what the chosen term takes: the months, or the dates with their basis.
    void showTerm();

    QLineEdit& m_capital;
    QLineEdit& m_rate;
    QLineEdit& m_tax;
    QLineEdit& m_months;
    runtime::DateBox& m_from;
    runtime::DateBox& m_to;
    QButtonGroup& m_term;
    QButtonGroup& m_basis;
    QButtonGroup& m_crediting;
};

} // namespace rivokal
