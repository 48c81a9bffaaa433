#pragma once

#include "rivokal/loan_cost/loan_comparison.h"
#include "rivokal/window/calculator_window.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace rivokal {

// What a loan costs, or two side by side: «Υπολογισμός» checks the boxes of Α, and of Β when its
// amount, rate or term is given, and shows every figure of both, their difference, the lower of each
// row in bold (and said to be lower to a screen reader), and a line that sums them up. A box refused
// takes the focus with a message naming it; figures that no longer match the boxes are cleared.
// «Αντιγραφή Α → Β» fills Β's boxes from Α's; each «Πίνακας εξόφλησης» opens the schedule of its
// loan at the rate the bank charges a month.
class LoanCostWindow : public CalculatorWindow {
public:
    explicit LoanCostWindow(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    // The offer of the column's boxes; nullopt once a box is refused.
    std::optional<finance::LoanOffer> checkedOffer(std::size_t column) const;
    bool columnGiven(std::size_t column) const;
    void openSchedule(std::size_t column) const;
    void clearFigures();
    void showFigures(const LoanComparison& comparison);

    std::array<std::array<QLineEdit*, loanInputs>, 2> m_boxes;
    std::array<std::array<QLabel*, comparedFigures>, 3> m_figures;
    // The captions of the figures' columns: «Α», «Β», «Διαφορά (Β − Α)».
    std::array<QString, 3> m_columnNames;
};

} // namespace rivokal
