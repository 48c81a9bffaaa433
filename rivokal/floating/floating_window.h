#pragma once

#include "rivokal/window/report_window.h"
#include "runtime/finance/floating_rate.h"
#include "runtime/ui/entry_rows.h"

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace rivokal {

// «Δάνειο κυμαινόμενου επιτοκίου»: a loan at a base rate plus the bank's margin plus the levy, reset every
// 1, 3, 6 or 12 months, with a fixed rate at the start, a floor on the base, the path the base takes in
// a table that grows by rows, and a scenario's shift of every base value. «Υπολογισμός» checks every box
// and cell in turn, a refusal naming it, and shows the resets that changed the instalment in a table and
// the lines that sum it up: the instalments, the totals, the loan with the base held and its rate of
// charge. «Πίνακας εξόφλησης» opens the schedule with the same changes of rate; «Αποθήκευση…» (Ctrl+S)
// and «Εκτύπωση…» (Ctrl+P) save and print the boxes as they were read, the table and the lines. A change
// to any box, cell or choice clears the results, which then no longer match them.
class FloatingWindow : public ReportWindow {
public:
    explicit FloatingWindow(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    // The loan as the boxes and the path give it; nullopt once one is refused.
    std::optional<finance::FloatingLoan> checkedLoan() const;
    // The path's rows, each value's row of the table in `rows`.
    bool readPath(finance::FloatingLoan& loan, std::vector<int>& rows) const;
    // Refuses the box or cell that gives the base at the first reset whose rate turns negative.
    bool checkRatesStayPositive(const finance::FloatingLoan& loan, const std::vector<int>& rows) const;
    void openSchedule() const;
    ResultTable readInputs() const;

    QLineEdit& m_amount;
    QLineEdit& m_months;
    QLineEdit& m_baseToday;
    QLineEdit& m_margin;
    QLineEdit& m_levy;
    QComboBox& m_resetEvery;
    QLineEdit& m_fixedMonths;
    QLineEdit& m_fixedRate;
    QCheckBox& m_floor;
    QLineEdit& m_shift;
    runtime::EntryRows m_path;
    runtime::Table& m_pathTable;
};

} // namespace rivokal
