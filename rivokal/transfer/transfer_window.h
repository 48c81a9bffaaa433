#pragma once

#include "rivokal/window/report_window.h"
#include "runtime/finance/loan_transfer.h"

#include <array>
#include <optional>

class QButtonGroup;
class QLineEdit;

namespace rivokal {

// «Μεταφορά δανείου»: keeping the current loan against moving it to a new offer. «Υπολογισμός» checks
// every box in turn, a refusal naming it, and shows both columns in a table with their difference, the
// lower of each row in bold, and the lines that say the new instalment, the net saving and the month
// from which moving pays. The new loan's months follow the months left until they are typed. Each
// «Πίνακας εξόφλησης» opens the schedule of its loan at the rate the bank charges. «Αποθήκευση…»
// (Ctrl+S) and «Εκτύπωση…» (Ctrl+P) save and print the boxes as they were read, the table and the lines.
// A change to any box or choice clears the results, which then no longer match them.
class TransferWindow : public ReportWindow {
public:
    explicit TransferWindow(const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    // Both loans as the boxes give them; nullopt once a box is refused.
    struct Loans {
        finance::CurrentLoan current;
        finance::TransferOffer offer;
    };
    std::optional<Loans> checkedLoans() const;
    // The transfer of the loans; nullopt once the costs against the balance are refused.
    std::optional<finance::LoanTransfer> checkedTransfer(const Loans& loans) const;
    // Both, checked in turn.
    struct Checked {
        Loans loans;
        finance::LoanTransfer transfer;
    };
    std::optional<Checked> checked() const;
    void openSchedule(bool moved) const;
    // The boxes of each loan as they were read, a table each.
    std::vector<ResultTable> readInputs() const;

    enum Box : std::size_t {
        balanceBox,
        rateBox,
        levyBox,
        monthsLeftBox,
        feeBox,
        newRateBox,
        newLevyBox,
        newMonthsBox,
        costsBox,
        shareBox,
        monthlyFeeBox,
        boxCount
    };
    std::array<QLineEdit*, boxCount> m_boxes;
    QButtonGroup& m_costs;
    const QString m_footnote;
    bool m_newMonthsTyped = false;
};

} // namespace rivokal
