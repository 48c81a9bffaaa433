#pragma once

#include "rivokal/window/calculator_window.h"
#include "rivokal/window/result_report.h"
#include "rivokal/window/result_table.h"

#include <optional>

class QPushButton;

namespace rivokal {

// The controls of a window's results beside its result label, as its design names them.
struct ReportControls {
    QString save;    // «Αποθήκευση…»
    QString print;   // «Εκτύπωση…»
    QString figures; // the table that shows the report's figures; empty where the window shows none
};

// A window whose results are a report: its lines in the result label, its figures in a table, and
// «Αποθήκευση…» (Ctrl+S) and «Εκτύπωση…» (Ctrl+P), which save and print it. Results that no longer match
// the boxes are cleared whole, so that neither the window nor a file shows them as theirs.
class ReportWindow : public CalculatorWindow {
protected:
    ReportWindow(runtime::WindowDesign design,
                 const QString& resultLabel,
                 const ReportControls& controls,
                 const runtime::ClickPolicy& policy);

    // Shows the report's lines as the result and its last table, the figures, in the window's table,
    // and offers the report to save and print.
    void showReport(ResultReport report);
    // The results no longer hold: the label, the table and the report are emptied, and nothing can be
    // saved or printed until the next result.
    void clearReport();

private:
    QPushButton& m_save;
    QPushButton& m_print;
    std::optional<ResultModel> m_figures;
    std::optional<ResultReport> m_report;
};

} // namespace rivokal
