#pragma once

#include "rivokal/default_interest/rate_files.h"
#include "rivokal/window/report_window.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace runtime {
class DateBox;
} // namespace runtime

namespace rivokal {

// «Τόκος υπερημερίας»: simple interest on a capital owed from a day to a day, at the statutory default or
// contractual rate piece by piece as the rate table changed, or at a rate of the user's. The pieces stand
// in a table, saved, printed and copied with the boxes as they were read; the sentence, which takes the
// focus, says the capital, the kind of rate, the span and the totals. The footnote names the table's last
// row, and «Πίνακας επιτοκίων…» shows the table and adds or removes the user's rows. A change to any box, or
// to the table, clears the result.
class DefaultInterestWindow : public ReportWindow {
public:
    DefaultInterestWindow(RateFiles files, const runtime::ClickPolicy& policy);

private:
    void Command1_Click() override;
    void openRateTable();
    void showFootnote();
    // The boxes as they were read, for the saved and printed report.
    ResultTable readInputs() const;

    QLineEdit& m_capital;
    runtime::DateBox& m_from;
    runtime::DateBox& m_to;
    QLineEdit& m_otherRate;
    QButtonGroup& m_kind;
    QButtonGroup& m_year;
    QCheckBox& m_lastDay;
    QLabel& m_footnote;
    RateTable m_rates;
};

} // namespace rivokal
