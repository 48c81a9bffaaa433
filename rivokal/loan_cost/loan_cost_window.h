#pragma once

#include "rivokal/loan_cost/loan_comparison.h"
#include "rivokal/window/report_window.h"

#include <array>
#include <optional>

class QComboBox;
class QLineEdit;

namespace rivokal {

// What a loan costs, or two side by side: «Υπολογισμός» checks the boxes of Α, and of Β when its
// amount, rate or term is given, and shows every figure of both in a table with their difference, the
// lower of each row in bold (and said to be lower to a screen reader), and the lines that sum them up
// and say which offer costs less. A box refused takes the focus with a message naming it; figures that
// no longer match the boxes are cleared. «Αντιγραφή Α → Β» fills Β's boxes from Α's; each «Πίνακας
// εξόφλησης» opens the schedule of its loan as the bank charges it, its fees with it. «Αποθήκευση…»
// (Ctrl+S) and «Εκτύπωση…» (Ctrl+P) save and print both loans' boxes, the figures and the lines.
class LoanCostWindow : public ReportWindow {
public:
    explicit LoanCostWindow(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    // The offer of the column's boxes; nullopt once a box is refused.
    std::optional<finance::LoanOffer> checkedOffer(std::size_t column) const;
    bool columnGiven(std::size_t column) const;
    void openSchedule(std::size_t column) const;
    // The boxes of both loans as they were read, a column each.
    ResultTable readInputs(bool withB) const;

    std::array<std::array<QLineEdit*, loanInputs>, 2> m_boxes{}; // none for the plan's list
    std::array<QComboBox*, 2> m_repayment;
    const QString m_footnote;
};

} // namespace rivokal
