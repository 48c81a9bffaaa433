#pragma once

#include "rivokal/schedule/schedule_model.h"
#include "rivokal/schedule/schedule_report.h"
#include "rivokal/window/calculator_window.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace runtime {
class Picture;
}

namespace rivokal {

// Every instalment of a loan in a table, with the totals, a summary of what the prepayments change
// and a chart.
// "Υπολογισμός" checks the prepayment boxes and recomputes; "Αποθήκευση" (Ctrl+S) writes a CSV or a
// PDF file, "Εκτύπωση" (Ctrl+P) prints the PDF's pages. A refused box takes the focus with its text
// selected; a refusal or a failure leaves the results as they were, which the line under the summary
// marks as not matching the boxes once any box or choice changes. The loan comes as Form9 takes it: the rate
// per period in percent, the periods and the amount; throws runtime::Failure when it has no schedule.
class ScheduleWindow : public CalculatorWindow {
public:
    ScheduleWindow(double percent, double periods, double amount, const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    void display(ScheduleReport report);

    ScheduleReport m_report;
    ScheduleModel m_model;
    SummaryModel m_summary;
    std::vector<QLineEdit*> m_boxes;
    QButtonGroup& m_effect;
    QLabel& m_loan;
    runtime::Picture& m_chart;
};

} // namespace rivokal
