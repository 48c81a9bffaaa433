#pragma once

#include "rivokal/window/report_window.h"
#include "runtime/finance/affordability.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace rivokal {

// «Πόσο μπορώ να δανειστώ»: the largest loan a household's income allows under the Bank of Greece's
// limit on instalments, and a home's value under its limit on the loan, naming the one that binds, with
// the own funds it leaves, the instalment, its share of income, and both again if the rate rose. The
// check box of a first home sets both limits, and the share of income follows it until it is edited.
// Each box is checked in turn and a refusal names it; where no loan fits, the box to change is refused.
// A change to any box clears the result. «Πίνακας εξόφλησης» opens the schedule of the loan found;
// «Αποθήκευση…» (Ctrl+S) and «Εκτύπωση…» (Ctrl+P) save and print the boxes as read, the result and the
// note.
class AffordabilityWindow : public ReportWindow {
public:
    explicit AffordabilityWindow(const runtime::ClickPolicy& policy);

private:
    struct Borrowing {
        finance::BorrowingRequest request;
        finance::Affordability found;
    };

    void Command1_Click() override;
    // The request of the boxes and the loan it finds; nullopt once a box is refused.
    std::optional<Borrowing> borrow() const;
    // Refuses the box to change when the request lends nothing.
    void refuseNoLoan(const Borrowing& borrowing) const;
    void openSchedule() const;
    // The boxes as they were read, for the saved and printed result.
    ResultTable readInputs() const;
    // The limits of a first home or of another.
    finance::LendingCaps caps() const;
    // The share of income shows the limit of the check box until the user types his own.
    void followFirstHome();

    QLineEdit& m_income;
    QLineEdit& m_other;
    QCheckBox& m_firstHome;
    QLineEdit& m_cap;
    QLineEdit& m_value;
    QLineEdit& m_rate;
    QComboBox& m_levy;
    QLineEdit& m_months;
    QLineEdit& m_stress;
    const QString m_footnote;
    // Whether the user has typed a share of income of his own, which the check box then leaves.
    bool m_capEdited = false;
};

} // namespace rivokal
