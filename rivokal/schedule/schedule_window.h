#pragma once

#include "rivokal/schedule/schedule_model.h"
#include "rivokal/schedule/schedule_report.h"
#include "rivokal/window/calculator_window.h"
#include "runtime/ui/entry_rows.h"

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace runtime {
class DateBox;
class Picture;
} // namespace runtime

namespace rivokal {

// Every instalment of a loan in a table, with the totals, a summary of what the prepayments change
// and a chart. The loan is a contract's: its amount, its rate per period or yearly nominal, the
// instalments a year and their count, equal instalments or equal principal, a grace and a balance at
// maturity.
// «Ανά δόση» / «Ανά έτος» shows a line per instalment or per year in the table, the chart and the files.
// "Υπολογισμός" checks the boxes of the loan and of the prepayments and recomputes; "Αποθήκευση" (Ctrl+S)
// writes a CSV or a PDF file, "Εκτύπωση" (Ctrl+P) prints the PDF's pages. A refused box takes the focus with
// its text selected; a refusal or a failure leaves the results as they were, which the line under the summary
// marks as not matching the boxes once any box or choice changes.
class ScheduleWindow : public CalculatorWindow {
public:
    // Empty boxes for a contract's loan, its rate yearly nominal over 12 instalments a year; nothing
    // to save or print until a calculation.
    explicit ScheduleWindow(const runtime::ClickPolicy& policy);
    // The boxes hold the loan and the window shows its schedule; throws runtime::Failure when it has
    // none.
    ScheduleWindow(const ScheduleTerms& loan, const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    // The boxes checked one by one in the order of the keyboard, then what one box sets for another;
    // none once a box is refused.
    std::optional<ScheduleTerms> readTerms() const;
    bool readPrepayments(ScheduleTerms& terms) const;
    bool readRateChanges(ScheduleTerms& terms) const;
    // Shows the report and returns its summary.
    Summary display(ScheduleReport report);
    // The table and the chart of the report in the view chosen.
    void showView();

    std::optional<ScheduleReport> m_report;
    // The offer whose schedule the window opened with, if any.
    std::optional<finance::LoanOffer> m_offer;
    ScheduleModel m_model;
    ResultModel m_summary;
    QLineEdit& m_amount;
    QLineEdit& m_percent;
    QComboBox& m_instalmentsAYear;
    QLineEdit& m_periods;
    runtime::DateBox& m_disbursement;
    QLineEdit& m_grace;
    QLineEdit& m_balloon;
    QLineEdit& m_extra;
    QLineEdit& m_extraFrom;
    QLineEdit& m_oneOff;
    QLineEdit& m_oneOffPeriod;
    runtime::EntryRows m_rateChanges;
    runtime::Table& m_rateChangesTable;
    QButtonGroup& m_effect;
    QButtonGroup& m_unit;
    QButtonGroup& m_repayment;
    QButtonGroup& m_view;
    QLabel& m_loan;
    runtime::Picture& m_chart;
    QPushButton& m_save;
    QPushButton& m_print;
};

} // namespace rivokal
